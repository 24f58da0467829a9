#include "TTimer.h"

#include "DesignReader.h"
#include "Exceptions.h"
#include "TApplication.h"

#include <algorithm>
#include <utility>

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
    Stop();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(Cardinal interval) {
    if (interval == m_interval)
        return;
    m_interval = interval;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent onTimer) {
    m_onTimer = std::move(onTimer);
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    Stop();
    if (!m_enabled || m_interval == 0 || !m_onTimer)
        return;
    m_ticking = Application().WindowSystem().StartTimer(std::max(m_interval, MinimumInterval),
                                                        [this] { Tick(); });
    if (!m_ticking) {
        // A timer that does not tick must not read as enabled.
        m_enabled = false;
        throw EOutOfResources("Not enough timers available");
    }
}

void TTimer::Stop() {
    if (m_ticking)
        Application().WindowSystem().StopTimer(*std::exchange(m_ticking, std::nullopt));
}

void TTimer::Tick() {
    Application().Dispatch([&] {
        if (m_onTimer)
            m_onTimer(this);
    });
}

bool TTimer::SetDesignProperty(const TDesignProperty& property, TDesignReader& reader) {
    const std::string_view name = property.Name;
    if (name == "Enabled")
        SetEnabled(reader.ReadBoolean(property));
    else if (name == "Interval")
        SetInterval(reader.ReadCardinal(property));
    else if (name == "OnTimer")
        SetOnTimer(reader.ReadNotifyEvent(property));
    else
        return TComponent::SetDesignProperty(property, reader);
    return true;
}
