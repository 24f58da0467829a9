#pragma once

#include "TRect.h"
#include "TSize.h"

#include <cstdint>

// One scroll bar of a form's client area. Positions run from 0 to MaxPosition().
struct TScrollBar {
    bool Visible{false};
    // How far the scrolled area reaches: the scroll range's right edge or bottom.
    std::int64_t Range{0};
    // The visible width or height of the client area, once the bars have taken their room: a click
    // beside the thumb scrolls this far.
    std::int64_t Page{0};

    constexpr std::int64_t MaxPosition() const { return Visible ? Range - Page : 0; }
    friend constexpr bool operator==(const TScrollBar&, const TScrollBar&) = default;
};

struct TScrollBars {
    TScrollBar Horizontal;
    TScrollBar Vertical;

    friend constexpr bool operator==(const TScrollBars&, const TScrollBars&) = default;
};

// A click on a scroll arrow scrolls this far.
inline constexpr int ScrollIncrement = 8;
// A notch of the mouse wheel, in the units mice report a turn in, scrolls this many arrow steps.
inline constexpr int WheelNotch = 120;
inline constexpr int WheelLinesPerNotch = 3;
// Dragging the thumb scrolls only when it is released. The keyboard never scrolls.

// The bars of a client area, from its size as it would be with no bars, the bars' thickness (Width
// that of the vertical bar, Height that of the horizontal one) and the form's scroll range
// (TForm::ScrollRange). A bar shows while the client area is narrower than the range's right edge,
// or lower than its bottom, once the other bar has taken its room.
TScrollBars DecideScrollBars(TSize withoutBars, TSize thickness, const TRect& range);
