#include "BmpFile.h"

#include "BmpFormat.h"

#include <fstream>
#include <stdexcept>

void writeBmp(const Image& picture, const std::filesystem::path& path) {
    TPixels pixels{picture.width(), picture.height(), {}};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb pixel = picture.at(x, y);
            pixels.Rows.push_back(0xff000000u | std::uint32_t{pixel.red} << 16 |
                                  std::uint32_t{pixel.green} << 8 | pixel.blue);
        }
    const std::vector<std::uint8_t> file = EncodeBmp(pixels);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}
