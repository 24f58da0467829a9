#pragma once

#include "TRect.h"

#include <QRect>
#include <algorithm>
#include <climits>
#include <cstdint>

// What the layer gives is clamped to Qt's int coordinates.
inline int ToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

inline QRect ToQRect(const TRect& area) {
    return {ToInt(area.Left), ToInt(area.Top), ToInt(area.Width()), ToInt(area.Height())};
}
