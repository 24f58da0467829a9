#pragma once

#include "TRect.h"
#include "TSize.h"

#include <cstdint>
#include <memory>

// The client area's pixels as the page's 2D canvas takes them (ImageData): rows top-down, each
// pixel the bytes R, G, B, A.
class TFrameBuffer {
public:
    void Resize(TSize size);
    TSize Size() const { return m_size; }
    TRect Bounds() const { return {0, 0, m_size.Width, m_size.Height}; }

    // Pixels are 32-bit words whose bytes in memory are R, G, B, A.
    static std::uint32_t Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // From a 0xffRRGGBB pixel, as pictures hold them.
    static std::uint32_t FromArgb(std::uint32_t argb);

    // Fills the part of `area` inside the buffer.
    void Fill(const TRect& area, std::uint32_t pixel);
    std::uint32_t* Row(std::int64_t y) {
        return m_pixels.get() + static_cast<std::size_t>(y * m_size.Width);
    }
    std::uint32_t At(std::int64_t x, std::int64_t y) const {
        return m_pixels[static_cast<std::size_t>(y * m_size.Width + x)];
    }
    const std::uint8_t* Bytes() const {
        return reinterpret_cast<const std::uint8_t*>(m_pixels.get());
    }

private:
    TSize m_size;
    // An array, not a vector: it is zeroed by one memset, where a vector of this size was zeroed
    // element by element through calls left in at -Os, the slowest step of the first frame.
    std::unique_ptr<std::uint32_t[]> m_pixels;
};
