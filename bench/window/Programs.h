#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

// A program that the probe measures, and where on its client area it shows what it does.
struct TProgramUnderTest {
    std::string Label;
    QString Path;
    // The first frame is drawn once at least StartPixels pixels of StartSprite are InColour.
    QRect StartSprite;
    bool (*InColour)(std::uint32_t rgb);
    int StartPixels;
    // Where a press of Right or Left changes pixels.
    QRect KeyWatch;
};

TProgramUnderTest OurToy(const QString& path);
TProgramUnderTest BareQtWindow(const QString& path);

// What both show the same way, in client-area pixels: after one step right, the space bar puts
// the shot (the square) at ShotStartLeft and it flies right along ShotRow, out of sight past
// ShotRow's right end.
inline constexpr int ShotStartLeft = 48 + 133;
inline constexpr QRect ShotRow{48, 24 + 60 + 4, 521, 1};
