#pragma once

#include <cstdint>

// How the window's client area scrolls over the form's windowed controls, in the form's own
// pixels. Toolkit-free, so that the rules can be tested on their own.

// An arrow of a scroll bar scrolls this far; a click beside the thumb scrolls a page.
inline constexpr std::int64_t ScrollIncrement = 8;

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

// What a click or a released thumb asks of one bar.
enum class TScrollRequest { LineBack, LineOn, PageBack, PageOn, Thumb, ToStart, ToEnd };

// The position one bar moves to: range is how far the controls reach, page how much of it the
// client area shows, thumb where a released thumb was let go. The result stays within
// [0, range - page].
std::int64_t ScrolledPosition(TScrollRequest request, std::int64_t position, std::int64_t range,
                              std::int64_t page, std::int64_t thumb);
