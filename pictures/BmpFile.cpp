#include "BmpFile.h"

#include "BmpFormat.h"

#include <fstream>
#include <stdexcept>

void WriteBmp(const TDrawing& picture, const std::filesystem::path& path) {
    TPixels pixels{picture.Width(), picture.Height(), {}};
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TRgb pixel = picture.At(x, y);
            pixels.Rows.push_back(0xff000000u | std::uint32_t{pixel.Red} << 16 |
                                  std::uint32_t{pixel.Green} << 8 | pixel.Blue);
        }
    const std::vector<std::uint8_t> file = EncodeBmp(pixels);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}
