#include "TimerQueue.h"

#include <algorithm>
#include <utility>

std::optional<TTimerId> TTimerQueue::Start(Cardinal interval, std::function<void()> tick) {
    if (interval == 0)
        return std::nullopt;
    const TTimerId id = m_nextId++;
    m_timers.push_back(TTimer{id, interval, m_now + interval, false, 0, std::move(tick)});
    return id;
}

void TTimerQueue::Stop(TTimerId timer) {
    std::erase_if(m_timers, [timer](const TTimer& running) { return running.Id == timer; });
}

void TTimerQueue::Advance(std::uint64_t milliseconds) {
    m_now += milliseconds;
    for (TTimer& timer : m_timers) {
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
            if (timer->Waiting &&
                (next == m_timers.end() || timer->WaitingSince < next->WaitingSince))
                next = timer;
        if (next == m_timers.end())
            return delivered;
        next->Waiting = false;
        // A copy: the tick may stop its own timer, or start one, which moves the others.
        const std::function<void()> tick = next->Tick;
        tick();
        ++delivered;
    }
}
