#include "Pictures.h"

#include "BmpFormat.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kit {

namespace {

TPixels Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    if (!file && !file.eof())
        throw std::runtime_error("cannot read the picture " + path.string());
    // The layer's own reader, as the program reads its pictures.
    return DecodeBmp(bytes);
}

constexpr std::array<const char*, 4> kTankFiles{"gt1.bmp", "gt2.bmp", "gt3.bmp", "gt4.bmp"};

} // namespace

TPictures::TPictures(const std::filesystem::path& folder)
    : m_tanks{Load(folder / kTankFiles[0]), Load(folder / kTankFiles[1]),
              Load(folder / kTankFiles[2]), Load(folder / kTankFiles[3])},
      m_shot(Load(folder / "gbull.bmp")) {}

std::string TPictures::NameOf(TDirection facing) {
    constexpr std::array<const char*, 4> facings{"up", "right", "down", "left"};
    return std::string(kTankFiles[Index(facing)]) + " (facing " + facings[Index(facing)] + ")";
}

} // namespace kit
