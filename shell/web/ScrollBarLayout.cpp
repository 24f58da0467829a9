#include "ScrollBarLayout.h"

#include <algorithm>

namespace {

// The part of a bar from `from` to `to` along it, across its whole thickness.
TRect Span(const TScrollBarLayout& layout, std::int64_t from, std::int64_t to) {
    const TRect& bar = layout.Bar;
    return layout.Horizontal ? TRect{from, bar.Top, to, bar.Bottom}
                             : TRect{bar.Left, from, bar.Right, to};
}

std::int64_t Start(const TScrollBarLayout& layout, const TRect& part) {
    return layout.Horizontal ? part.Left : part.Top;
}

std::int64_t End(const TScrollBarLayout& layout, const TRect& part) {
    return layout.Horizontal ? part.Right : part.Bottom;
}

bool Contains(const TRect& rect, std::int64_t x, std::int64_t y) {
    return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

// How far the thumb's start can travel along the track.
std::int64_t ThumbTravel(const TScrollBarLayout& layout) {
    return (End(layout, layout.Track) - Start(layout, layout.Track)) -
           (End(layout, layout.Thumb) - Start(layout, layout.Thumb));
}

} // namespace

TScrollBarLayout LayOutScrollBar(const TRect& bar, bool horizontal, const TScrollBar& decided,
                                 std::int64_t position) {
    TScrollBarLayout layout;
    layout.Horizontal = horizontal;
    layout.Bar = bar;
    const std::int64_t start = Start(layout, bar);
    const std::int64_t end = std::max(start, End(layout, bar));
    // Arrows share a bar too short for both at their full length.
    const std::int64_t arrow = std::min(ScrollBarThickness, (end - start) / 2);
    layout.BackArrow = Span(layout, start, start + arrow);
    layout.ForwardArrow = Span(layout, end - arrow, end);
    layout.Track = Span(layout, start + arrow, end - arrow);

    const std::int64_t track = end - start - 2 * arrow;
    const std::int64_t range = std::max<std::int64_t>(1, decided.Range);
    const std::int64_t length =
        std::clamp(track * std::clamp<std::int64_t>(decided.Page, 0, range) / range,
                   MinimumThumbLength, std::max(MinimumThumbLength, track));
    if (track < MinimumThumbLength || decided.MaxPosition() <= 0) {
        layout.Thumb = Span(layout, start + arrow, start + arrow);
        return layout;
    }
    const std::int64_t travel = track - length;
    const std::int64_t offset = travel *
                                std::clamp<std::int64_t>(position, 0, decided.MaxPosition()) /
                                decided.MaxPosition();
    layout.Thumb = Span(layout, start + arrow + offset, start + arrow + offset + length);
    return layout;
}

TScrollBarPart ScrollBarPartAt(const TScrollBarLayout& layout, std::int64_t x, std::int64_t y) {
    if (!Contains(layout.Bar, x, y))
        return TScrollBarPart::None;
    if (Contains(layout.BackArrow, x, y))
        return TScrollBarPart::BackArrow;
    if (Contains(layout.ForwardArrow, x, y))
        return TScrollBarPart::ForwardArrow;
    if (layout.Thumb.IsEmpty())
        return TScrollBarPart::None;
    if (Contains(layout.Thumb, x, y))
        return TScrollBarPart::Thumb;
    return AlongBar(layout, x, y) < Start(layout, layout.Thumb) ? TScrollBarPart::PageBack
                                                                : TScrollBarPart::PageForward;
}

std::int64_t AlongBar(const TScrollBarLayout& layout, std::int64_t x, std::int64_t y) {
    return layout.Horizontal ? x : y;
}

std::int64_t PositionOfThumb(const TScrollBarLayout& layout, const TScrollBar& decided,
                             std::int64_t thumbStart) {
    const std::int64_t travel = ThumbTravel(layout);
    if (layout.Thumb.IsEmpty() || travel <= 0)
        return 0;
    const std::int64_t moved =
        std::clamp<std::int64_t>(thumbStart - Start(layout, layout.Track), 0, travel);
    return (moved * decided.MaxPosition() + travel / 2) / travel;
}
