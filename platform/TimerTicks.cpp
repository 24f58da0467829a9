#include "TimerTicks.h"

#include <utility>

void TTimerTicks::Add(TTimerId timer, std::function<void()> tick) {
    m_ticks[timer] = std::move(tick);
}

bool TTimerTicks::Remove(TTimerId timer) {
    return m_ticks.erase(timer) > 0;
}

void TTimerTicks::Fire(TTimerId timer) const {
    const auto found = m_ticks.find(timer);
    if (found == m_ticks.end())
        return;
    // A copy, since the tick may stop its own timer and so free the one in the map.
    const std::function<void()> tick = found->second;
    tick();
}
