#include "PictureFiles.h"

#include <QString>
#include <fstream>
#include <iterator>
#include <set>

std::filesystem::path CommittedPicture(const std::string& name) {
    return std::filesystem::path(PICTURES_DIR) / (name + ".bmp");
}

QImage LoadPicture(const std::filesystem::path& path) {
    return QImage(QString::fromStdString(path.string()));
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

::testing::AssertionResult ColourIn(QRgb actual, const TColourRange& range) {
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (within(qRed(actual), range.Low.Red, range.High.Red) &&
        within(qGreen(actual), range.Low.Green, range.High.Green) &&
        within(qBlue(actual), range.Low.Blue, range.High.Blue)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour (" << qRed(actual) << ", " << qGreen(actual) << ", " << qBlue(actual)
           << ") is outside (" << range.Low.Red << ", " << range.Low.Green << ", " << range.Low.Blue
           << ") to (" << range.High.Red << ", " << range.High.Green << ", " << range.High.Blue
           << ")";
}

int DistinctColours(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}
