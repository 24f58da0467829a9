#pragma once

#include "TCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// Decodes the layer's pictures once and keeps them for drawing. Each entry holds on to the file
// it was decoded from, so no other picture can come to stand at the same address.
class TPictureCache {
public:
    const QImage& Image(const TBitmap& picture);

private:
    struct TDecoded {
        std::shared_ptr<const std::vector<std::uint8_t>> File;
        QImage Image;
    };
    std::unordered_map<const std::vector<std::uint8_t>*, TDecoded> m_images;
};

// The layer's canvas on a QPainter. The desktop's palette gives the button colours.
class TQtCanvas final : public TCanvas {
public:
    TQtCanvas(QPainter& painter, const QPalette& palette, TPictureCache& pictures);

    void FillRect(const TRect& area, TColor color) override;
    void DrawBitmap(const TRect& target, const TBitmap& picture, std::int64_t sourceLeft,
                    std::int64_t sourceTop) override;

    static QColor ColorOf(TColor color, const QPalette& palette);

private:
    QPainter& m_painter;
    const QPalette& m_palette;
    TPictureCache& m_pictures;
};
