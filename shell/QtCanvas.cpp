#include "QtCanvas.h"

#include "TBitmap.h"

namespace {

// The layer hands over rectangles already clipped to the area being repainted, which Qt gave in
// its own int coordinates, so they fit.
QRect ToQRect(const TRect& area) {
    return {static_cast<int>(area.Left), static_cast<int>(area.Top), static_cast<int>(area.Width()),
            static_cast<int>(area.Height())};
}

} // namespace

const QImage& TPictureCache::Image(const TBitmap& picture) {
    const auto& file = picture.BmpFile();
    auto found = m_images.find(file.get());
    if (found == m_images.end()) {
        QImage image = QImage::fromData(file->data(), static_cast<int>(file->size()), "BMP")
                           .convertToFormat(QImage::Format_RGB32);
        found = m_images.emplace(file.get(), TDecoded{file, std::move(image)}).first;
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
