#pragma once

#include "TOneWindowSystem.h"
#include "TimerTicks.h"

#include <functional>
#include <optional>
#include <utility>

// A window system whose platform numbers its timers and reports each tick by the timer's number
// (Qt's timer events, Win32's WM_TIMER). It keeps the ticks by number, so a tick reported for a
// timer stopped since never reaches the form; the shell supplies only starting and stopping the
// platform's timer, and hands each tick the platform reports to TickReported.
template <class TWindow> class TNumberedTimersWindowSystem : public TOneWindowSystem<TWindow> {
public:
    std::optional<TTimerId> StartTimer(Cardinal interval, std::function<void()> tick) final {
        const std::optional<TTimerId> timer = StartPlatformTimer(interval);
        if (timer)
            m_ticks.Add(*timer, std::move(tick));
        return timer;
    }
    void StopTimer(TTimerId timer) final {
        if (m_ticks.Remove(timer))
            StopPlatformTimer(timer);
    }

protected:
    // The platform's number for a new timer, or nothing when the platform gives none.
    virtual std::optional<TTimerId> StartPlatformTimer(Cardinal interval) = 0;
    virtual void StopPlatformTimer(TTimerId timer) = 0;
    void TickReported(TTimerId timer) const { m_ticks.Fire(timer); }

private:
    TTimerTicks m_ticks;
};
