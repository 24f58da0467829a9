#include "QtCanvas.h"

#include "QtRect.h"
#include "TBitmap.h"

#include <QImage>

TQtCanvas::TQtCanvas(QPainter& painter, const QPalette& palette)
    : m_painter(painter), m_palette(palette) {}

QColor TQtCanvas::ColorOf(TColor color, const QPalette& palette) {
    constexpr TButtonColours<QPalette::ColorRole> roles{QPalette::Button, QPalette::Light,
                                                        QPalette::Dark};
    return palette.color(QPalette::Active, roles.Of(color));
}

void TQtCanvas::FillRect(const TRect& area, TColor color) {
    m_painter.fillRect(ToQRect(area), ColorOf(color, m_palette));
}

void TQtCanvas::DrawBitmap(const TRect& target, const TBitmap& picture, std::int64_t sourceLeft,
                           std::int64_t sourceTop) {
    const QRect source(static_cast<int>(sourceLeft), static_cast<int>(sourceTop),
                       static_cast<int>(target.Width()), static_cast<int>(target.Height()));
    const TPixels& pixels = *picture.Pixels();
    // Over the layer's own pixels, which are laid out as Qt's RGB32: nothing is copied.
    const QImage image(reinterpret_cast<const uchar*>(pixels.Words().data()), pixels.Width(),
                       pixels.Height(), qsizetype{pixels.Width()} * 4, QImage::Format_RGB32);
    m_painter.drawImage(ToQRect(target), image, source);
}
