#pragma once

#include "TWindowSystem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Timers on a clock that the owner moves on, for a window system whose platform gives only a
// plain interval, or none: it moves the clock on as time passes and delivers the waiting ticks
// when its loop gets round to them. Each timer falls due every interval; a tick that falls due
// while the previous one still waits is merged into it, so a busy loop never finds more than one
// tick waiting per timer.
class TTimerQueue {
public:
    // Nothing for an interval of 0, which would fall due without end.
    std::optional<TTimerId> Start(Cardinal interval, std::function<void()> tick);
    // Stopping a timer drops its waiting tick; a stopped or unknown timer is let be.
    void Stop(TTimerId timer);
    std::size_t Running() const { return m_timers.size(); }

    // Moves the clock on while the loop is busy: a timer that falls due, however often, gets one
    // tick waiting.
    void Advance(std::uint64_t milliseconds);
    // Delivers the waiting ticks in the order they fell due; returns how many ran. A tick may
    // start and stop timers, its own too.
    int DeliverTicks();

private:
    struct TTimer {
        TTimerId Id{0};
        Cardinal Interval{0};
        std::uint64_t NextDue{0};
        bool Waiting{false};
        std::uint64_t WaitingSince{0};
        std::function<void()> Tick;
    };

    // In the order they were started, which is that of their ids: a handful at most, so a
    // vector, whose code is a fraction of a map's.
    std::vector<TTimer> m_timers;
    TTimerId m_nextId{1};
    std::uint64_t m_now{0};
};
