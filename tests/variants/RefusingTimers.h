#pragma once

#include "WindowSystemDecorator.h"

// A window system that starts the first timer asked for and refuses every one after it, even
// once the first has stopped.
class TRefusingTimers final : public TWindowSystemDecorator {
public:
    using TWindowSystemDecorator::TWindowSystemDecorator;

    std::optional<TTimerId> StartTimer(Cardinal interval, std::function<void()> tick) override;

private:
    bool m_started{false};
};
