#pragma once

#include "TWindowSystem.h"
#include "TimerQueue.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// A window system without a screen, on a manual clock, for tests and benchmarks. Nothing happens
// until the clock is moved on: ticks fall due as a real loop would deliver them, one waiting tick
// per timer at the most, and error boxes are recorded and closed at once.
class THeadlessWindowSystem final : public TWindowSystem {
public:
    struct TErrorBox {
        std::string Caption;
        std::string Text;
    };

    std::optional<TTimerId> StartTimer(Cardinal interval, std::function<void()> tick) override;
    void StopTimer(TTimerId timer) override;
    void Invalidate(const TForm& form, const TRect& area) override;
    void ShowError(const std::string& caption, const std::string& text) override;
    // Records the form as shown; there is no loop to run, the test drives the events.
    void Run(TForm& mainForm) override { m_shownForm = &mainForm; }
    void FormDestroyed(const TForm& form) override;

    // Moves the clock on while the loop is busy: a timer that falls due, however often, gets one
    // tick waiting.
    void Advance(std::uint64_t milliseconds) { m_timers.Advance(milliseconds); }
    // Delivers the waiting ticks in the order they fell due; returns how many ran.
    int DeliverTicks() { return m_timers.DeliverTicks(); }
    // Moves the clock on a millisecond at a time, delivering every tick as it falls due.
    void Elapse(std::uint64_t milliseconds);

    // From now on, a start that would make more than limit timers run at once fails.
    void SetTimerLimit(std::size_t limit) { m_timerLimit = limit; }
    std::size_t RunningTimers() const { return m_timers.Running(); }

    const std::vector<TRect>& Invalidated() const { return m_invalidated; }
    void ClearInvalidated() { m_invalidated.clear(); }
    const std::vector<TErrorBox>& Errors() const { return m_errors; }
    TForm* ShownForm() const { return m_shownForm; }

private:
    TTimerQueue m_timers;
    std::size_t m_timerLimit{std::numeric_limits<std::size_t>::max()};
    std::vector<TRect> m_invalidated;
    std::vector<TErrorBox> m_errors;
    TForm* m_shownForm{nullptr};
};
