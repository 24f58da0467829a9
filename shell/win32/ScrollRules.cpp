#include "ScrollRules.h"

#include <algorithm>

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

std::int64_t ScrolledPosition(TScrollRequest request, std::int64_t position, std::int64_t range,
                              std::int64_t page, std::int64_t thumb) {
    const std::int64_t last = std::max<std::int64_t>(0, range - page);
    std::int64_t wanted = position;
    switch (request) {
    case TScrollRequest::LineBack:
        wanted = position - ScrollIncrement;
        break;
    case TScrollRequest::LineOn:
        wanted = position + ScrollIncrement;
        break;
    case TScrollRequest::PageBack:
        wanted = position - page;
        break;
    case TScrollRequest::PageOn:
        wanted = position + page;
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
