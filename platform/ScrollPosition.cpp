#include "ScrollPosition.h"

#include <algorithm>

std::int64_t KeptPosition(const TScrollBar& bar, std::int64_t position) {
    return std::clamp<std::int64_t>(position, 0, std::max<std::int64_t>(0, bar.MaxPosition()));
}

std::int64_t ScrolledPosition(const TScrollBar& bar, std::int64_t position, TScrollRequest request,
                              std::int64_t thumb) {
    switch (request) {
    case TScrollRequest::LineBack:
        return KeptPosition(bar, position - ScrollIncrement);
    case TScrollRequest::LineOn:
        return KeptPosition(bar, position + ScrollIncrement);
    case TScrollRequest::PageBack:
        return KeptPosition(bar, position - bar.Page);
    case TScrollRequest::PageOn:
        return KeptPosition(bar, position + bar.Page);
    case TScrollRequest::Thumb:
        return KeptPosition(bar, thumb);
    case TScrollRequest::ToStart:
        return 0;
    case TScrollRequest::ToEnd:
        return KeptPosition(bar, bar.MaxPosition());
    }
    return KeptPosition(bar, position);
}
