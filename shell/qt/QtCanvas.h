#pragma once

#include "TCanvas.h"

#include <QPainter>
#include <QPalette>
#include <cstdint>

// The layer's canvas on a QPainter. The desktop's palette gives the button colours.
class TQtCanvas final : public TCanvas {
public:
    TQtCanvas(QPainter& painter, const QPalette& palette);

    void FillRect(const TRect& area, TColor color) override;
    void DrawBitmap(const TRect& target, const TBitmap& picture, std::int64_t sourceLeft,
                    std::int64_t sourceTop) override;

    static QColor ColorOf(TColor color, const QPalette& palette);

private:
    QPainter& m_painter;
    const QPalette& m_palette;
};
