#pragma once

#include "TSize.h"

#include <cstdint>

// The room a window manager's frame takes on each side of a window's client area.
struct TFrameMargins {
    std::int64_t Left{0};
    std::int64_t Top{0};
    std::int64_t Right{0};
    std::int64_t Bottom{0};
};

// A form's Width x Height is its window's outer size, frame and title bar included: the client
// area is what the frame leaves of it, never less than nothing.
TSize ClientSizeInFrame(TSize outer, const TFrameMargins& frame);
