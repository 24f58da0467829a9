#pragma once

#include "BmpFormat.h"
#include "Types.h"

#include <cstdint>
#include <memory>
#include <span>

// A picture, decoded once from a 24-bit uncompressed BMP file. Copies share the pixels, which
// never change, so a window system can draw straight from them.
class TBitmap {
public:
    TBitmap() = default;
    // Throws Exception when the bytes are not a 24-bit uncompressed BMP file.
    static TBitmap FromBmpFile(std::span<const std::uint8_t> bytes);

    Integer Width() const { return m_pixels ? m_pixels->Width() : 0; }
    Integer Height() const { return m_pixels ? m_pixels->Height() : 0; }
    bool Empty() const { return !m_pixels; }
    // Null for an empty picture.
    const TPixels* Pixels() const { return m_pixels.get(); }

private:
    std::shared_ptr<const TPixels> m_pixels;
};
