#include "ScrollBars.h"

#include <algorithm>

TScrollBars DecideScrollBars(TSize withoutBars, TSize thickness, const TRect& range) {
    bool horizontal = false;
    bool vertical = false;
    // A bar only ever brings the other one up, never down, so this settles within three rounds.
    for (bool changed = true; changed;) {
        const bool needsHorizontal =
            withoutBars.Width - (vertical ? thickness.Width : 0) < range.Right;
        const bool needsVertical =
            withoutBars.Height - (horizontal ? thickness.Height : 0) < range.Bottom;
        changed = needsHorizontal != horizontal || needsVertical != vertical;
        horizontal = needsHorizontal;
        vertical = needsVertical;
    }
    const TSize page{
        std::max<std::int64_t>(0, withoutBars.Width - (vertical ? thickness.Width : 0)),
        std::max<std::int64_t>(0, withoutBars.Height - (horizontal ? thickness.Height : 0))};
    return {{horizontal, range.Right, page.Width}, {vertical, range.Bottom, page.Height}};
}

std::int64_t ScrolledPosition(const TScrollBar& bar, TScrollRequest request, std::int64_t position,
                              std::int64_t thumb) {
    const std::int64_t last = std::max<std::int64_t>(0, bar.MaxPosition());
    std::int64_t wanted = position;
    switch (request) {
    case TScrollRequest::LineBack:
        wanted = position - ScrollIncrement;
        break;
    case TScrollRequest::LineOn:
        wanted = position + ScrollIncrement;
        break;
    case TScrollRequest::PageBack:
        wanted = position - bar.Page;
        break;
    case TScrollRequest::PageOn:
        wanted = position + bar.Page;
        break;
    case TScrollRequest::Thumb:
        wanted = thumb;
        break;
    case TScrollRequest::ToStart:
        wanted = 0;
        break;
    case TScrollRequest::ToEnd:
        wanted = last;
        break;
    }
    return std::clamp<std::int64_t>(wanted, 0, last);
}
