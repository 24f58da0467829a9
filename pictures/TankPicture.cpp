#include "TankPicture.h"

#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Shades per part, 51 in all: background 13, outlines 5, tracks 8, hull 12, turret 6 and the
// barrel's core 7.

namespace {

constexpr int kSize = 25;
constexpr int kMiddle = kSize / 2;

struct TBox {
    int Left, Top, Right, Bottom; // inclusive

    bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
    bool OnBorder(int x, int y) const {
        return Contains(x, y) && (x == Left || x == Right || y == Top || y == Bottom);
    }
};

constexpr TBox kLeftTrack{1, 1, 6, 23};
constexpr TBox kRightTrack{18, 1, 23, 23};
constexpr TBox kHull{6, 3, 18, 21};
constexpr TBox kTurret{9, 9, 15, 17};
constexpr TBox kTurretCentre{11, 11, 13, 15};
constexpr TBox kBarrel{11, 1, 13, 8};

// Outlines: all dark greens, the raised parts darkest as they cast the strongest shadow.
constexpr TRgb kTurretOutline{32, 78, 23};
constexpr TRgb kTrackOutline{36, 82, 27};
constexpr TRgb kHullOutline{40, 86, 31};
constexpr TRgb kBarrelSide{43, 88, 34};
constexpr TRgb kBarrelTip{46, 91, 37};

void DrawBackground(TPixels& tank) {
    // Slightly darker close to the tank, as if in its soft shadow, lighter towards the corners:
    // 13 shades, each of which some background pixel takes.
    constexpr TRgb nearTank{223, 225, 202};
    constexpr TRgb farAway{237, 236, 216};
    constexpr int steps = 12;
    constexpr double nearest = 10.0; // the background pixel just behind the hull
    const double farthest = std::hypot(kMiddle, kMiddle);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double distance = std::hypot(x - kMiddle, y - kMiddle);
            const double amount = std::clamp((distance - nearest) / (farthest - nearest), 0.0, 1.0);
            tank.Set(x, y, Mix(nearTank, farAway, std::round(amount * steps) / steps));
        }
    }
}

void DrawTrack(TPixels& tank, const TBox& track) {
    // The tread plates run across the track three rows apart: a lit leading row, the plate, and
    // a dark groove. The rows next to the ends are shaded where the track curves under.
    constexpr TRgb sides[] = {{38, 147, 27}, {35, 141, 25}, {32, 134, 23}};
    constexpr TRgb band[] = {{45, 188, 32}, {41, 181, 29}, {37, 173, 26}};
    constexpr TRgb sideEnd{30, 126, 21};
    constexpr TRgb bandEnd{34, 163, 25};
    for (int y = track.Top; y <= track.Bottom; ++y) {
        for (int x = track.Left; x <= track.Right; ++x) {
            const bool corner =
                (x == track.Left || x == track.Right) && (y == track.Top || y == track.Bottom);
            if (corner) {
                continue; // rounded ends
            }
            const int column = x - track.Left;
            const bool inBand = column == 2 || column == 3;
            const bool nextToEnd = y == track.Top + 1 || y == track.Bottom - 1;
            const int plateRow = (y - track.Top) % 3;
            if (track.OnBorder(x, y)) {
                tank.Set(x, y, kTrackOutline);
            } else if (nextToEnd) {
                tank.Set(x, y, inBand ? bandEnd : sideEnd);
            } else {
                tank.Set(x, y, inBand ? band[plateRow] : sides[plateRow]);
            }
        }
    }
}

void DrawHull(TPixels& tank) {
    // A bevelled deck: brighter with each ring inwards from the outline, lit from the top so
    // the faces towards the front are a touch lighter and those towards the back darker.
    constexpr TRgb nextToOutline{58, 173, 47};
    constexpr TRgb innermost{77, 235, 63};
    constexpr int rings = 4;
    for (int y = kHull.Top; y <= kHull.Bottom; ++y) {
        for (int x = kHull.Left; x <= kHull.Right; ++x) {
            if (kHull.OnBorder(x, y)) {
                tank.Set(x, y, kHullOutline);
                continue;
            }
            const int toFront = y - kHull.Top;
            const int toBack = kHull.Bottom - y;
            const int toSide = std::min(x - kHull.Left, kHull.Right - x);
            const int ring = std::min({toFront, toBack, toSide});
            const double facing = ring == toFront ? 0.35 : ring == toBack ? -0.35 : 0.0;
            const double level = std::min(ring, rings) - 1 + facing;
            tank.Set(x, y, Mix(nextToOutline, innermost, level / (rings - 1)));
        }
    }
}

void DrawTurret(TPixels& tank) {
    // An octagon: the turret box with two pixels cut from each corner. A mid green ring, lit at
    // the front and shaded at the back, and a bright dome in the centre.
    constexpr TRgb ringFront{40, 157, 31};
    constexpr TRgb ringSide{37, 147, 29};
    constexpr TRgb ringBack{33, 135, 26};
    constexpr TRgb dome[] = {{72, 220, 56}, {54, 200, 40}, {45, 186, 33}};
    constexpr int domePeakRow = (kTurretCentre.Top + kTurretCentre.Bottom) / 2;
    auto inside = [](int x, int y) {
        const int inX = std::min(x - kTurret.Left, kTurret.Right - x);
        const int inY = std::min(y - kTurret.Top, kTurret.Bottom - y);
        return kTurret.Contains(x, y) && inX + inY >= 2;
    };
    for (int y = kTurret.Top; y <= kTurret.Bottom; ++y) {
        for (int x = kTurret.Left; x <= kTurret.Right; ++x) {
            if (!inside(x, y)) {
                continue;
            }
            const bool outline =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (outline) {
                tank.Set(x, y, kTurretOutline);
            } else if (kTurretCentre.Contains(x, y)) {
                const int fromPeak = std::max(std::abs(x - kMiddle), std::abs(y - domePeakRow));
                tank.Set(x, y, dome[fromPeak]);
            } else {
                const bool front = y < kTurretCentre.Top;
                const bool back = y > kTurretCentre.Bottom;
                tank.Set(x, y, front ? ringFront : back ? ringBack : ringSide);
            }
        }
    }
}

void DrawBarrel(TPixels& tank) {
    // The core is lit brighter towards the turret, where the barrel is thickest.
    constexpr TRgb coreAtMuzzle{70, 218, 57};
    constexpr TRgb coreAtTurret{78, 232, 63};
    for (int y = kBarrel.Top; y <= kBarrel.Bottom; ++y) {
        for (int x = kBarrel.Left; x <= kBarrel.Right; ++x) {
            if (y == kBarrel.Top) {
                tank.Set(x, y, kBarrelTip);
            } else if (x == kMiddle) {
                const double along =
                    static_cast<double>(y - kBarrel.Top - 1) / (kBarrel.Bottom - kBarrel.Top - 1);
                tank.Set(x, y, Mix(coreAtMuzzle, coreAtTurret, along));
            } else {
                tank.Set(x, y, kBarrelSide);
            }
        }
    }
}

} // namespace

TPixels DrawTank() {
    TPixels tank(kSize, kSize);
    DrawBackground(tank);
    DrawTrack(tank, kLeftTrack);
    DrawTrack(tank, kRightTrack);
    DrawHull(tank);
    DrawTurret(tank);
    DrawBarrel(tank);
    return tank;
}
