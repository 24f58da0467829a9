#include "PictureFiles.h"

#include <QString>
#include <fstream>
#include <iterator>
#include <set>

std::filesystem::path committedPicture(const std::string& name) {
    return std::filesystem::path(PICTURES_DIR) / (name + ".bmp");
}

QImage loadPicture(const std::filesystem::path& path) {
    return QImage(QString::fromStdString(path.string()));
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

ColourRange exactly(Colour colour) {
    return {colour, colour};
}

ColourRange about(Colour colour, int tolerance) {
    return {{colour.red - tolerance, colour.green - tolerance, colour.blue - tolerance},
            {colour.red + tolerance, colour.green + tolerance, colour.blue + tolerance}};
}

::testing::AssertionResult colourIn(QRgb actual, const ColourRange& range) {
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (within(qRed(actual), range.low.red, range.high.red) &&
        within(qGreen(actual), range.low.green, range.high.green) &&
        within(qBlue(actual), range.low.blue, range.high.blue)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour (" << qRed(actual) << ", " << qGreen(actual) << ", " << qBlue(actual)
           << ") is outside (" << range.low.red << ", " << range.low.green << ", " << range.low.blue
           << ") to (" << range.high.red << ", " << range.high.green << ", " << range.high.blue
           << ")";
}

int distinctColours(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}
