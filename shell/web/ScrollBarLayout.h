#pragma once

#include "ScrollBars.h"
#include "TRect.h"

#include <cstdint>

// How thick the page draws its scroll bars, and so how long their arrow buttons are.
inline constexpr std::int64_t ScrollBarThickness = 16;
// A thumb is never shorter than this; where the track has no room for it, there is none.
inline constexpr std::int64_t MinimumThumbLength = 8;

// The parts of one scroll bar, in the client area's pixels: an arrow button at each end and the
// thumb in the track between them, as long against the track as the page is against the range.
struct TScrollBarLayout {
    bool Horizontal{true};
    TRect Bar;
    TRect BackArrow;
    TRect ForwardArrow;
    TRect Track;
    // Empty when the track has no room for a thumb.
    TRect Thumb;
};

TScrollBarLayout LayOutScrollBar(const TRect& bar, bool horizontal, const TScrollBar& decided,
                                 std::int64_t position);

enum class TScrollBarPart { None, BackArrow, ForwardArrow, PageBack, PageForward, Thumb };

TScrollBarPart ScrollBarPartAt(const TScrollBarLayout& layout, std::int64_t x, std::int64_t y);

// Where along the bar a point lies: x for a horizontal bar, y for a vertical one.
std::int64_t AlongBar(const TScrollBarLayout& layout, std::int64_t x, std::int64_t y);

// The position that the thumb asks for when it is let go with its start `thumbStart` pixels
// along the bar, however far it was dragged past either end.
std::int64_t PositionOfThumb(const TScrollBarLayout& layout, const TScrollBar& decided,
                             std::int64_t thumbStart);
