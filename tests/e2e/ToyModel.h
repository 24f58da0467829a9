#pragma once

#include "Pixels.h"
#include "XTypes.h"

#include <X11/keysym.h>
#include <array>

// The design's window on the screen, frame included, and its panel in the client area.
constexpr TPoint kWindowPlace{423, 174};
constexpr TPoint kWindowSize{696, 480};
constexpr TPoint kPanelPlace{48, 24};
constexpr TPoint kPanelSize{521, 361};
constexpr int kTankSize = 25;

enum class TFacing { Up, Right, Down, Left };

// A step of the given length in the direction of facing.
constexpr TPoint Step(TFacing facing, int length) {
    constexpr std::array<TPoint, 4> unit{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    const TPoint u = unit[static_cast<std::size_t>(facing)];
    return {u.X * length, u.Y * length};
}

// What the toy should show of its tank after a run of key-downs, by the rules of its key
// handler: each arrow key moves the tank 4 pixels and turns it; the picture of its facing stands
// where the tank stood before the last key-down of any key, except the up picture, which is the
// tank itself and moves at once.
struct TToyModel {
    TPoint Tank{104, 48};
    TPoint Picture{104, 48};
    TFacing Shown{TFacing::Up};

    void KeyDown(TKeySym key) {
        Picture = Tank;
        constexpr std::array<TKeySym, 4> arrows{XK_Up, XK_Right, XK_Down, XK_Left};
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            if (key == arrows[i]) {
                Shown = static_cast<TFacing>(i);
                Tank = Tank + Step(Shown, 4);
            }
        }
        if (Shown == TFacing::Up)
            Picture = Tank;
    }

    // Where a shot fired now starts: on the tank's edge along the line of fire, 12 pixels across.
    TPoint ShotStart() const {
        constexpr std::array<TPoint, 4> offsets{{{12, 0}, {25, 12}, {12, 25}, {0, 12}}};
        return Tank + offsets[static_cast<std::size_t>(Shown)];
    }
};
