#include "BmpFile.h"

#include "BmpFormat.h"

#include <fstream>
#include <stdexcept>

void WriteBmp(const TPixels& picture, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> file = EncodeBmp(picture);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}
