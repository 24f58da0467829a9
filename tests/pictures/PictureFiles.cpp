#include "PictureFiles.h"

#include <fstream>
#include <iterator>
#include <set>

std::filesystem::path CommittedPicture(const std::string& name) {
    return std::filesystem::path(PICTURES_DIR) / (name + ".bmp");
}

TPicture TPicture::Load(const std::filesystem::path& path) {
    TPicture picture;
    picture.m_pixels = DecodeBmp(ReadBytes(path));
    return picture;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TColourRange Exactly(TChannels colour) {
    return {colour, colour};
}

TColourRange About(TChannels colour, int tolerance) {
    return {{colour.Red - tolerance, colour.Green - tolerance, colour.Blue - tolerance},
            {colour.Red + tolerance, colour.Green + tolerance, colour.Blue + tolerance}};
}

::testing::AssertionResult ColourIn(std::uint32_t actual, const TColourRange& range) {
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (within(Red(actual), range.Low.Red, range.High.Red) &&
        within(Green(actual), range.Low.Green, range.High.Green) &&
        within(Blue(actual), range.Low.Blue, range.High.Blue)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour (" << Red(actual) << ", " << Green(actual) << ", " << Blue(actual)
           << ") is outside (" << range.Low.Red << ", " << range.Low.Green << ", " << range.Low.Blue
           << ") to (" << range.High.Red << ", " << range.High.Green << ", " << range.High.Blue
           << ")";
}

int DistinctColours(const TPicture& picture) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            colours.insert(picture.Pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}
