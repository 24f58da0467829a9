#pragma once

#include "Types.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A picture held as a complete 24-bit uncompressed BMP file. The layer checks the format and
// reads the size; the window system decodes the pixels when it draws. Copies share the file,
// which never changes, so a window system may keep a decoded copy for as long as it holds it.
class TBitmap {
public:
    TBitmap() = default;
    // Throws Exception when the bytes are not a 24-bit uncompressed BMP file.
    static TBitmap FromBmpFile(std::span<const std::uint8_t> bytes);

    Integer Width() const { return m_width; }
    Integer Height() const { return m_height; }
    bool Empty() const { return !m_file; }
    // Null for an empty picture.
    const std::shared_ptr<const std::vector<std::uint8_t>>& BmpFile() const { return m_file; }

private:
    Integer m_width{0};
    Integer m_height{0};
    std::shared_ptr<const std::vector<std::uint8_t>> m_file;
};
