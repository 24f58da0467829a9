#pragma once

#include "Events.h"
#include "TComponent.h"
#include "TWindowSystem.h"

#include <optional>

// A timer calls OnTimer every Interval milliseconds while it is enabled, its Interval is not 0
// and it has a handler. Enabling a timer that already runs changes nothing, so its ticking is not
// restarted. Intervals below 10 ms are raised to it, the toy's own floor (the minimum of the
// window timers it was first made for), so that ticks come at the same pace on every machine.
class TTimer : public TComponent {
public:
    static constexpr Cardinal MinimumInterval = 10;

    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    static constexpr TClass Class{"TTimer", &TComponent::Class};
    const TClass& ClassType() const override { return Class; }

    bool Enabled() const { return m_enabled; }
    // Throws EOutOfResources with "Not enough timers available" when the window system has no
    // timer left; Enabled then stays false, so that a later switch-on asks again.
    void SetEnabled(bool enabled);
    Cardinal Interval() const { return m_interval; }
    void SetInterval(Cardinal interval);
    const TNotifyEvent& OnTimer() const { return m_onTimer; }
    void SetOnTimer(TNotifyEvent onTimer);

    // Whether the window system is ticking this timer.
    bool Ticking() const { return m_ticking.has_value(); }

    bool SetDesignProperty(const TDesignProperty& property, TDesignReader& reader) override;

private:
    void UpdateTimer();
    void Stop();
    void Tick();

    bool m_enabled{false};
    Cardinal m_interval{1000};
    TNotifyEvent m_onTimer;
    std::optional<TTimerId> m_ticking;
};
