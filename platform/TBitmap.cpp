#include "TBitmap.h"

#include "Exceptions.h"

#include <cstdlib>

namespace {

std::uint32_t ReadUnsigned(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

} // namespace

TBitmap TBitmap::FromBmpFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        throw Exception("not a BMP file");
    const std::uint32_t pixelOffset = ReadUnsigned(bytes, 10, 4);
    const std::uint32_t infoSize = ReadUnsigned(bytes, 14, 4);
    const auto width = static_cast<std::int32_t>(ReadUnsigned(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(ReadUnsigned(bytes, 22, 4));
    const std::uint32_t bitsPerPixel = ReadUnsigned(bytes, 28, 2);
    const std::uint32_t compression = ReadUnsigned(bytes, 30, 4);
    if (infoSize != kInfoHeaderSize || bitsPerPixel != 24 || compression != 0)
        throw Exception("not a 24-bit uncompressed BMP file");
    // Rows are stored bottom-up for a positive height, top-down for a negative one.
    if (width <= 0 || height == 0 || width > 32768 || std::abs(height) > 32768)
        throw Exception("a BMP file with an impossible size");

    const std::size_t rowSize = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t pixelsSize = rowSize * static_cast<std::size_t>(std::abs(height));
    if (pixelOffset < kFileHeaderSize + kInfoHeaderSize || bytes.size() < pixelOffset + pixelsSize)
        throw Exception("a BMP file shorter than its pixels");

    TBitmap bitmap;
    bitmap.m_width = width;
    bitmap.m_height = std::abs(height);
    bitmap.m_file = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    return bitmap;
}
