#include "RefusingTimers.h"

#include <utility>

std::optional<TTimerId> TRefusingTimers::StartTimer(Cardinal interval, std::function<void()> tick) {
    if (m_started)
        return std::nullopt;
    m_started = true;
    return TWindowSystemDecorator::StartTimer(interval, std::move(tick));
}
