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
