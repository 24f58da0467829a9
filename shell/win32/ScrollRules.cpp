#include "ScrollRules.h"

TScrollBarsNeeded ScrollBarsFor(std::int64_t width, std::int64_t height, std::int64_t rangeWidth,
                                std::int64_t rangeHeight, std::int64_t barWidth,
                                std::int64_t barHeight) {
    bool horizontal = width < rangeWidth;
    bool vertical = height < rangeHeight;
    // One bar takes room from the other direction, which may then need its bar too.
    if (horizontal && !vertical)
        vertical = height - barHeight < rangeHeight;
    if (vertical && !horizontal)
        horizontal = width - barWidth < rangeWidth;
    return {horizontal, vertical};
}
