#include "BmpFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::int32_t pixelsPerMetreAt72Dpi = 2835;

class LittleEndianBytes {
public:
    void u16(std::uint16_t value) { put(value, 2); }
    void u32(std::uint32_t value) { put(value, 4); }
    void i32(std::int32_t value) { put(static_cast<std::uint32_t>(value), 4); }
    void byte(std::uint8_t value) { bytes_.push_back(value); }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    void put(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

    std::vector<std::uint8_t> bytes_;
};

} // namespace

void writeBmp(const Image& picture, const std::filesystem::path& path) {
    const auto rowSize = static_cast<std::uint32_t>((picture.width() * 3 + 3) / 4 * 4);
    const auto pixelDataSize = rowSize * static_cast<std::uint32_t>(picture.height());
    const std::uint32_t pixelDataOffset = fileHeaderSize + infoHeaderSize;

    LittleEndianBytes out;
    out.byte('B');
    out.byte('M');
    out.u32(pixelDataOffset + pixelDataSize);
    out.u32(0); // reserved
    out.u32(pixelDataOffset);

    out.u32(infoHeaderSize);
    out.i32(picture.width());
    out.i32(picture.height()); // positive: rows run bottom-up
    out.u16(1);                // colour planes
    out.u16(24);               // bits per pixel
    out.u32(0);                // BI_RGB, uncompressed
    out.u32(pixelDataSize);
    out.i32(pixelsPerMetreAt72Dpi);
    out.i32(pixelsPerMetreAt72Dpi);
    out.u32(0); // no palette
    out.u32(0); // every colour matters

    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb pixel = picture.at(x, y);
            out.byte(pixel.blue);
            out.byte(pixel.green);
            out.byte(pixel.red);
        }
        for (auto padding = static_cast<std::uint32_t>(picture.width() * 3); padding < rowSize;
             ++padding) {
            out.byte(0);
        }
    }

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.bytes().data()),
               static_cast<std::streamsize>(out.bytes().size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
