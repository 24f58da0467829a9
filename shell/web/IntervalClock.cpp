#include "IntervalClock.h"

#include <algorithm>
#include <cmath>

void TIntervalClock::Start(double now) {
    m_origin = now;
    m_elapsed = 0;
}

std::uint64_t TIntervalClock::Callback(double now) {
    const double real = std::max(0.0, std::floor(now - m_origin));
    const std::uint64_t reached = std::max(m_elapsed + m_period, static_cast<std::uint64_t>(real));
    const std::uint64_t moved = reached - m_elapsed;
    m_elapsed = reached;
    return moved;
}
