#include "TankPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Shades per part, 51 in all: background 13, outlines 5, tracks 8, hull 12, turret 6 and the
// barrel's core 7.

namespace {

constexpr int size = 25;
constexpr int middle = size / 2;

struct Box {
    int left, top, right, bottom; // inclusive

    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool onBorder(int x, int y) const {
        return contains(x, y) && (x == left || x == right || y == top || y == bottom);
    }
};

constexpr Box leftTrack{1, 1, 6, 23};
constexpr Box rightTrack{18, 1, 23, 23};
constexpr Box hull{6, 3, 18, 21};
constexpr Box turret{9, 9, 15, 17};
constexpr Box turretCentre{11, 11, 13, 15};
constexpr Box barrel{11, 1, 13, 8};

// Outlines: all dark greens, the raised parts darkest as they cast the strongest shadow.
constexpr Rgb turretOutline{32, 78, 23};
constexpr Rgb trackOutline{36, 82, 27};
constexpr Rgb hullOutline{40, 86, 31};
constexpr Rgb barrelSide{43, 88, 34};
constexpr Rgb barrelTip{46, 91, 37};

void drawBackground(Image& tank) {
    // Slightly darker close to the tank, as if in its soft shadow, lighter towards the corners:
    // 13 shades, each of which some background pixel takes.
    constexpr Rgb nearTank{223, 225, 202};
    constexpr Rgb farAway{237, 236, 216};
    constexpr int steps = 12;
    constexpr double nearest = 10.0; // the background pixel just behind the hull
    const double farthest = std::hypot(middle, middle);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double distance = std::hypot(x - middle, y - middle);
            const double amount = std::clamp((distance - nearest) / (farthest - nearest), 0.0, 1.0);
            tank.set(x, y, mix(nearTank, farAway, std::round(amount * steps) / steps));
        }
    }
}

void drawTrack(Image& tank, const Box& track) {
    // The tread plates run across the track three rows apart: a lit leading row, the plate, and
    // a dark groove. The rows next to the ends are shaded where the track curves under.
    constexpr Rgb sides[] = {{38, 147, 27}, {35, 141, 25}, {32, 134, 23}};
    constexpr Rgb band[] = {{45, 188, 32}, {41, 181, 29}, {37, 173, 26}};
    constexpr Rgb sideEnd{30, 126, 21};
    constexpr Rgb bandEnd{34, 163, 25};
    for (int y = track.top; y <= track.bottom; ++y) {
        for (int x = track.left; x <= track.right; ++x) {
            const bool corner =
                (x == track.left || x == track.right) && (y == track.top || y == track.bottom);
            if (corner) {
                continue; // rounded ends
            }
            const int column = x - track.left;
            const bool inBand = column == 2 || column == 3;
            const bool nextToEnd = y == track.top + 1 || y == track.bottom - 1;
            const int plateRow = (y - track.top) % 3;
            if (track.onBorder(x, y)) {
                tank.set(x, y, trackOutline);
            } else if (nextToEnd) {
                tank.set(x, y, inBand ? bandEnd : sideEnd);
            } else {
                tank.set(x, y, inBand ? band[plateRow] : sides[plateRow]);
            }
        }
    }
}

void drawHull(Image& tank) {
    // A bevelled deck: brighter with each ring inwards from the outline, lit from the top so
    // the faces towards the front are a touch lighter and those towards the back darker.
    constexpr Rgb nextToOutline{58, 173, 47};
    constexpr Rgb innermost{77, 235, 63};
    constexpr int rings = 4;
    for (int y = hull.top; y <= hull.bottom; ++y) {
        for (int x = hull.left; x <= hull.right; ++x) {
            if (hull.onBorder(x, y)) {
                tank.set(x, y, hullOutline);
                continue;
            }
            const int toFront = y - hull.top;
            const int toBack = hull.bottom - y;
            const int toSide = std::min(x - hull.left, hull.right - x);
            const int ring = std::min({toFront, toBack, toSide});
            const double facing = ring == toFront ? 0.35 : ring == toBack ? -0.35 : 0.0;
            const double level = std::min(ring, rings) - 1 + facing;
            tank.set(x, y, mix(nextToOutline, innermost, level / (rings - 1)));
        }
    }
}

void drawTurret(Image& tank) {
    // An octagon: the turret box with two pixels cut from each corner. A mid green ring, lit at
    // the front and shaded at the back, and a bright dome in the centre.
    constexpr Rgb ringFront{40, 157, 31};
    constexpr Rgb ringSide{37, 147, 29};
    constexpr Rgb ringBack{33, 135, 26};
    constexpr Rgb dome[] = {{72, 220, 56}, {54, 200, 40}, {45, 186, 33}};
    constexpr int domePeakRow = (turretCentre.top + turretCentre.bottom) / 2;
    auto inside = [](int x, int y) {
        const int inX = std::min(x - turret.left, turret.right - x);
        const int inY = std::min(y - turret.top, turret.bottom - y);
        return turret.contains(x, y) && inX + inY >= 2;
    };
    for (int y = turret.top; y <= turret.bottom; ++y) {
        for (int x = turret.left; x <= turret.right; ++x) {
            if (!inside(x, y)) {
                continue;
            }
            const bool outline =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (outline) {
                tank.set(x, y, turretOutline);
            } else if (turretCentre.contains(x, y)) {
                const int fromPeak = std::max(std::abs(x - middle), std::abs(y - domePeakRow));
                tank.set(x, y, dome[fromPeak]);
            } else {
                const bool front = y < turretCentre.top;
                const bool back = y > turretCentre.bottom;
                tank.set(x, y, front ? ringFront : back ? ringBack : ringSide);
            }
        }
    }
}

void drawBarrel(Image& tank) {
    // The core is lit brighter towards the turret, where the barrel is thickest.
    constexpr Rgb coreAtMuzzle{70, 218, 57};
    constexpr Rgb coreAtTurret{78, 232, 63};
    for (int y = barrel.top; y <= barrel.bottom; ++y) {
        for (int x = barrel.left; x <= barrel.right; ++x) {
            if (y == barrel.top) {
                tank.set(x, y, barrelTip);
            } else if (x == middle) {
                const double along =
                    static_cast<double>(y - barrel.top - 1) / (barrel.bottom - barrel.top - 1);
                tank.set(x, y, mix(coreAtMuzzle, coreAtTurret, along));
            } else {
                tank.set(x, y, barrelSide);
            }
        }
    }
}

} // namespace

Image drawTank() {
    Image tank(size, size);
    drawBackground(tank);
    drawTrack(tank, leftTrack);
    drawTrack(tank, rightTrack);
    drawHull(tank);
    drawTurret(tank);
    drawBarrel(tank);
    return tank;
}
