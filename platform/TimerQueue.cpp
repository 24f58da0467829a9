#include "TimerQueue.h"

#include <utility>

std::optional<TTimerId> TTimerQueue::Start(Cardinal interval, std::function<void()> tick) {
    if (interval == 0)
        return std::nullopt;
    const TTimerId id = m_nextId++;
    m_timers.emplace(id, TTimer{interval, m_now + interval, false, 0, std::move(tick)});
    return id;
}

void TTimerQueue::Stop(TTimerId timer) {
    m_timers.erase(timer);
}

void TTimerQueue::Advance(std::uint64_t milliseconds) {
    m_now += milliseconds;
    for (auto& [id, timer] : m_timers) {
        if (timer.NextDue > m_now)
            continue;
        if (!timer.Waiting) {
            timer.Waiting = true;
            timer.WaitingSince = timer.NextDue;
        }
        const std::uint64_t missed = (m_now - timer.NextDue) / timer.Interval;
        timer.NextDue += (missed + 1) * timer.Interval;
    }
}

int TTimerQueue::DeliverTicks() {
    int delivered = 0;
    // One at a time, the earliest first, looked up afresh each time: a tick may stop, start or
    // restart timers, and a modal box in a tick may run a loop that delivers ticks itself.
    for (;;) {
        auto next = m_timers.end();
        for (auto timer = m_timers.begin(); timer != m_timers.end(); ++timer)
            if (timer->second.Waiting &&
                (next == m_timers.end() || timer->second.WaitingSince < next->second.WaitingSince))
                next = timer;
        if (next == m_timers.end())
            return delivered;
        next->second.Waiting = false;
        // A copy: the tick may stop its own timer.
        const std::function<void()> tick = next->second.Tick;
        tick();
        ++delivered;
    }
}
