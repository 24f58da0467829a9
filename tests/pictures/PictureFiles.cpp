#include "PictureFiles.h"

#include <fstream>
#include <iterator>
#include <set>

std::filesystem::path CommittedPicture(const std::string& name) {
    return std::filesystem::path(PICTURES_DIR) / (name + ".bmp");
}

TPixels LoadPicture(const std::filesystem::path& path) {
    return DecodeBmp(ReadBytes(path));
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

::testing::AssertionResult ColourIn(TRgb actual, const TColourRange& range) {
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (within(actual.Red, range.Low.Red, range.High.Red) &&
        within(actual.Green, range.Low.Green, range.High.Green) &&
        within(actual.Blue, range.Low.Blue, range.High.Blue)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour " << ::testing::PrintToString(actual) << " is outside (" << range.Low.Red
           << ", " << range.Low.Green << ", " << range.Low.Blue << ") to (" << range.High.Red
           << ", " << range.High.Green << ", " << range.High.Blue << ")";
}

int DistinctColours(const TPixels& picture) {
    const std::set<std::uint32_t> colours(picture.Words().begin(), picture.Words().end());
    return static_cast<int>(colours.size());
}
