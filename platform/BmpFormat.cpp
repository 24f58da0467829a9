#include "BmpFormat.h"

#include "Exceptions.h"
#include "LittleEndian.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetreAt72Dpi = 2835;
// Larger pictures than this are taken for a damaged header.
constexpr std::int64_t kLargestSide = 32768;

std::size_t RowSize(std::int64_t width) {
    return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
}

} // namespace

TPixels DecodeBmp(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        throw Exception("not a BMP file");
    const std::uint32_t pixelOffset = ReadLittleEndian(bytes, 10, 4);
    const std::uint32_t infoSize = ReadLittleEndian(bytes, 14, 4);
    const std::int64_t width = static_cast<std::int32_t>(ReadLittleEndian(bytes, 18, 4));
    // Widened first, so that the most negative height has a size too.
    const std::int64_t height = static_cast<std::int32_t>(ReadLittleEndian(bytes, 22, 4));
    const std::uint32_t bitsPerPixel = ReadLittleEndian(bytes, 28, 2);
    const std::uint32_t compression = ReadLittleEndian(bytes, 30, 4);
    if (infoSize != kInfoHeaderSize || bitsPerPixel != 24 || compression != 0)
        throw Exception("not a 24-bit uncompressed BMP file");
    // Rows are stored bottom-up for a positive height, top-down for a negative one.
    const std::int64_t rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0 || width > kLargestSide || rows > kLargestSide)
        throw Exception("a BMP file with an impossible size");
    const std::size_t rowSize = RowSize(width);
    if (pixelOffset < kFileHeaderSize + kInfoHeaderSize ||
        bytes.size() < pixelOffset + rowSize * static_cast<std::size_t>(rows))
        throw Exception("a BMP file shorter than its pixels");

    std::vector<std::uint32_t> words;
    words.reserve(static_cast<std::size_t>(width * rows));
    for (std::int64_t y = 0; y < rows; ++y) {
        const std::int64_t stored = height < 0 ? y : rows - 1 - y;
        std::size_t at = pixelOffset + static_cast<std::size_t>(stored) * rowSize;
        for (std::int64_t x = 0; x < width; ++x, at += 3)
            words.push_back(0xff000000u | ReadLittleEndian(bytes, at, 3));
    }
    return {static_cast<Integer>(width), static_cast<Integer>(rows), std::move(words)};
}

std::vector<std::uint8_t> EncodeBmp(const TPixels& pixels) {
    const std::size_t rowSize = RowSize(pixels.Width());
    const auto pixelsSize =
        static_cast<std::uint32_t>(rowSize * static_cast<std::size_t>(pixels.Height()));
    const auto pixelOffset = static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize);

    std::vector<std::uint8_t> file{'B', 'M'};
    file.reserve(pixelOffset + pixelsSize);
    AppendLittleEndian(file, pixelOffset + pixelsSize, 4);
    AppendLittleEndian(file, 0, 4); // reserved
    AppendLittleEndian(file, pixelOffset, 4);
    AppendLittleEndian(file, kInfoHeaderSize, 4);
    AppendLittleEndian(file, static_cast<std::uint32_t>(pixels.Width()), 4);
    AppendLittleEndian(file, static_cast<std::uint32_t>(pixels.Height()), 4); // bottom-up
    AppendLittleEndian(file, 1, 2);                                           // colour planes
    AppendLittleEndian(file, 24, 2);                                          // bits per pixel
    AppendLittleEndian(file, 0, 4);                                           // uncompressed
    AppendLittleEndian(file, pixelsSize, 4);
    AppendLittleEndian(file, kPixelsPerMetreAt72Dpi, 4);
    AppendLittleEndian(file, kPixelsPerMetreAt72Dpi, 4);
    AppendLittleEndian(file, 0, 4); // no palette
    AppendLittleEndian(file, 0, 4); // every colour matters
    for (Integer y = pixels.Height() - 1; y >= 0; --y) {
        for (Integer x = 0; x < pixels.Width(); ++x)
            AppendLittleEndian(file, pixels.At(x, y).Word() & 0xffffffu, 3);
        file.resize(file.size() + rowSize - static_cast<std::size_t>(pixels.Width()) * 3, 0);
    }
    return file;
}
