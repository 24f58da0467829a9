#pragma once

#include "TWindowSystem.h"

#include <functional>
#include <map>

// The ticks of a shell's timers by the numbers its platform gives them, for a platform that
// reports each tick by the timer's number.
class TTimerTicks {
public:
    void Add(TTimerId timer, std::function<void()> tick);
    // Whether the timer was one of these; from now on it is not.
    bool Remove(TTimerId timer);
    // Calls the timer's tick; nothing for a timer stopped since its tick was reported. The tick
    // may stop its own timer.
    void Fire(TTimerId timer) const;

private:
    std::map<TTimerId, std::function<void()>> m_ticks;
};
