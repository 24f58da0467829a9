#include "QtCanvas.h"

#include "TBitmap.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// The layer hands over rectangles already clipped to the area being repainted, which Qt gave in
// its own int coordinates, so they fit.
QRect ToQRect(const TRect& area) {
    return {static_cast<int>(area.Left), static_cast<int>(area.Top), static_cast<int>(area.Width()),
            static_cast<int>(area.Height())};
}

// The layer has checked that the file is a BMP. Qt's built-in reader is asked for by name: left to
// detect the format, it would first load every image format plugin to ask it, which costs the
// program's start-up a few milliseconds.
QImage DecodeBmp(const std::vector<std::uint8_t>& file) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()),
                                               static_cast<qsizetype>(file.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

const QImage& TPictureCache::Image(const TBitmap& picture) {
    const auto& file = picture.BmpFile();
    auto found = m_images.find(file.get());
    if (found == m_images.end()) {
        found = m_images.emplace(file.get(), TDecoded{file, DecodeBmp(*file)}).first;
    }
    return found->second.Image;
}

TQtCanvas::TQtCanvas(QPainter& painter, const QPalette& palette, TPictureCache& pictures)
    : m_painter(painter), m_palette(palette), m_pictures(pictures) {}

QColor TQtCanvas::ColorOf(TColor color, const QPalette& palette) {
    switch (color) {
    case TColor::clBtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case TColor::clBtnHighlight:
        return palette.color(QPalette::Active, QPalette::Light);
    case TColor::clBtnShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    }
    return {};
}

void TQtCanvas::FillRect(const TRect& area, TColor color) {
    m_painter.fillRect(ToQRect(area), ColorOf(color, m_palette));
}

void TQtCanvas::DrawBitmap(const TRect& target, const TBitmap& picture, std::int64_t sourceLeft,
                           std::int64_t sourceTop) {
    const QRect source(static_cast<int>(sourceLeft), static_cast<int>(sourceTop),
                       static_cast<int>(target.Width()), static_cast<int>(target.Height()));
    m_painter.drawImage(ToQRect(target), m_pictures.Image(picture), source);
}
