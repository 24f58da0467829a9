#pragma once

#include <cstdint>

// Which scroll bars the window's client area shows over the form's windowed controls, in the
// form's own pixels. Toolkit-free, so that the rule can be tested on its own; where a click or a
// released thumb moves a bar is the layer's ScrolledPosition.

struct TScrollBarsNeeded {
    bool Horizontal{false};
    bool Vertical{false};
    friend constexpr bool operator==(TScrollBarsNeeded, TScrollBarsNeeded) = default;
};

// Which bars show for a client area of width x height as it would be without bars, over a range
// of rangeWidth x rangeHeight: a bar where the range does not fit, allowing for the room the other
// bar takes (barWidth for the vertical one, barHeight for the horizontal one).
TScrollBarsNeeded ScrollBarsFor(std::int64_t width, std::int64_t height, std::int64_t rangeWidth,
                                std::int64_t rangeHeight, std::int64_t barWidth,
                                std::int64_t barHeight);
