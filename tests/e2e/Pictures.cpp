#include "Pictures.h"

#include <QImage>
#include <stdexcept>

namespace {

TPixels Load(const std::string& file) {
    const std::string path = std::string(PICTURES_DIR) + "/" + file;
    const QImage image(QString::fromStdString(path));
    if (image.isNull())
        throw std::runtime_error("cannot read the picture " + path);
    std::vector<std::uint32_t> words;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            words.push_back(image.pixel(x, y) & 0xFFFFFF);
    return {image.width(), image.height(), std::move(words)};
}

constexpr std::array<const char*, 4> kTankFiles{"gt1.bmp", "gt2.bmp", "gt3.bmp", "gt4.bmp"};

} // namespace

TPictures::TPictures()
    : m_tanks{Load(kTankFiles[0]), Load(kTankFiles[1]), Load(kTankFiles[2]), Load(kTankFiles[3])},
      m_shot(Load("gbull.bmp")) {}

std::string TPictures::NameOf(TDirection facing) {
    constexpr std::array<const char*, 4> facings{"up", "right", "down", "left"};
    return std::string(kTankFiles[Index(facing)]) + " (facing " + facings[Index(facing)] + ")";
}

void WritePng(const TPixels& pixels, const std::string& path) {
    QImage image(pixels.Width(), pixels.Height(), QImage::Format_RGB32);
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const TRgb p = pixels.At(x, y);
            image.setPixel(x, y, qRgb(p.Red, p.Green, p.Blue));
        }
    }
    if (!image.save(QString::fromStdString(path), "PNG"))
        throw std::runtime_error("cannot write " + path);
}
