#include "HeadlessWindowSystem.h"

#include <utility>

std::optional<TTimerId> THeadlessWindowSystem::StartTimer(Cardinal interval,
                                                          std::function<void()> tick) {
    if (m_timers.Running() >= m_timerLimit)
        return std::nullopt;
    return m_timers.Start(interval, std::move(tick));
}

void THeadlessWindowSystem::StopTimer(TTimerId timer) {
    m_timers.Stop(timer);
}

void THeadlessWindowSystem::Invalidate(const TForm&, const TRect& area) {
    m_invalidated.push_back(area);
}

void THeadlessWindowSystem::ShowError(const std::string& caption, const std::string& text) {
    m_errors.push_back({caption, text});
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
