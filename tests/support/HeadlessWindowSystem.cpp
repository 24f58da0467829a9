#include "HeadlessWindowSystem.h"

#include <algorithm>
#include <utility>

std::optional<TTimerId> THeadlessWindowSystem::StartTimer(Cardinal interval,
                                                          std::function<void()> tick) {
    if (m_timers.size() >= m_timerLimit || interval == 0)
        return std::nullopt;
    const TTimerId id = m_nextTimerId++;
    m_timers.emplace(id, TTimerEntry{interval, m_now + interval, false, 0, std::move(tick)});
    return id;
}

void THeadlessWindowSystem::StopTimer(TTimerId timer) {
    m_timers.erase(timer);
}

void THeadlessWindowSystem::Invalidate(const TForm&, const TRect& area) {
    m_invalidated.push_back(area);
}

void THeadlessWindowSystem::ShowError(const std::string& caption, const std::string& text) {
    m_errors.push_back({caption, text});
}

void THeadlessWindowSystem::Advance(std::uint64_t milliseconds) {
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

int THeadlessWindowSystem::DeliverTicks() {
    std::vector<std::pair<std::uint64_t, TTimerId>>& waiting = m_waiting;
    waiting.clear();
    for (const auto& [id, timer] : m_timers)
        if (timer.Waiting)
            waiting.emplace_back(timer.WaitingSince, id);
    std::sort(waiting.begin(), waiting.end());

    int delivered = 0;
    for (const auto& [since, id] : waiting) {
        // An earlier tick may have stopped this timer, or stopped and restarted it.
        const auto timer = m_timers.find(id);
        if (timer == m_timers.end() || !timer->second.Waiting)
            continue;
        timer->second.Waiting = false;
        // A copy: the tick may stop its own timer.
        const std::function<void()> tick = timer->second.Tick;
        tick();
        ++delivered;
    }
    return delivered;
}

void THeadlessWindowSystem::Elapse(std::uint64_t milliseconds) {
    for (std::uint64_t i = 0; i < milliseconds; ++i) {
        Advance(1);
        DeliverTicks();
    }
}

void THeadlessWindowSystem::FormDestroyed(const TForm& form) {
    if (m_shownForm == &form)
        m_shownForm = nullptr;
}
