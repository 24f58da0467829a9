#pragma once

#include "Types.h"
#include "VirtualKeys.h"

#include <array>
#include <cstdint>

// The toy's rules written down a second time, independently of its handlers, for comparing long
// random runs with. The clock runs as on a busy loop: a shot timer that falls due gets one tick
// waiting, however often it fell due, until the ticks are delivered.
struct TToyModel {
    enum TDirection { None, Up, Right, Down, Left };
    struct TPlace {
        std::int64_t X, Y;
        bool operator==(const TPlace&) const = default;
    };
    static constexpr std::uint64_t TickInterval = 10;

    TPlace Tank{104, 48};
    // The four tank pictures' places, by the direction each shows.
    std::array<TPlace, 5> Pictures{{{0, 0}, {104, 48}, {136, 48}, {168, 48}, {200, 48}}};
    TDirection Shown = Up;
    TDirection Facing = None;
    TPlace Shot{160, 128};
    bool ShotSeen = false;
    TDirection Flying = None;
    std::uint64_t NextTick = 0;
    bool TickWaiting = false;
    std::uint64_t Now = 0;

    static std::int64_t Wrap(std::int64_t value) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    static TPlace Moved(TPlace place, TDirection direction, std::int64_t distance) {
        const std::array<TPlace, 5> unit{{{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
        return {Wrap(place.X + unit[direction].X * distance),
                Wrap(place.Y + unit[direction].Y * distance)};
    }

    void PlaceTank(TPlace place) { Tank = Pictures[Up] = place; }

    void KeyDown(Word key) {
        for (TDirection d : {Right, Down, Left})
            Pictures[d] = Tank;
        if (key == VK_SPACE) {
            const std::array<TPlace, 5> offsets{{{0, 0}, {12, 0}, {25, 12}, {12, 25}, {0, 12}}};
            Shot = {Wrap(Tank.X + offsets[Shown].X), Wrap(Tank.Y + offsets[Shown].Y)};
            // Switching to the timer that already runs does not restart it.
            if (Flying != Shown) {
                NextTick = Now + TickInterval;
                TickWaiting = false;
            }
            Flying = Shown;
        }
        const TDirection pressed = key == VK_UP      ? Up
                                   : key == VK_RIGHT ? Right
                                   : key == VK_DOWN  ? Down
                                   : key == VK_LEFT  ? Left
                                                     : None;
        if (pressed != None) {
            Tank = Moved(Tank, pressed, 4);
            Facing = pressed;
        }
        if (Facing != None)
            Shown = Facing;
        Pictures[Up] = Tank;
    }

    // The clock moves on while the loop is busy.
    void Advance(std::uint64_t milliseconds) {
        Now += milliseconds;
        if (Flying == None || NextTick > Now)
            return;
        TickWaiting = true;
        NextTick += ((Now - NextTick) / TickInterval + 1) * TickInterval;
    }
    // The loop gets round to the waiting tick.
    void DeliverTicks() {
        if (!TickWaiting)
            return;
        TickWaiting = false;
        Shot = Moved(Shot, Flying, 6);
        ShotSeen = true;
    }
};
