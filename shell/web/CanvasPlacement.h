#pragma once

#include "TSize.h"

#include <cstdint>

// A box of the page in CSS pixels, as the browser measures it: fractions and all.
struct TCssBox {
    double Left{0};
    double Top{0};
    double Width{0};
    double Height{0};
};

// Where the client area's canvas goes in the room the page leaves it, so that each of its
// pixels is the same whole number of device pixels: its top-left corner on the first whole
// device pixel of the room, its size a whole number of canvas pixels that fits in the room.
struct TCanvasPlacement {
    // The client area, in the form's pixels.
    TSize Pixels;
    // Device pixels per CSS pixel, and per canvas pixel across and down.
    double Ratio{1};
    std::int64_t Scale{1};
    // The canvas's place in the room and its size, in CSS pixels.
    double Left{0};
    double Top{0};
    double Width{0};
    double Height{0};
};

TCanvasPlacement PlaceCanvas(const TCssBox& room, double devicePixelRatio);

// A point of the canvas in CSS pixels, from its top-left corner, as a pixel of the client area.
struct TClientPoint {
    std::int64_t X{0};
    std::int64_t Y{0};
};
TClientPoint ClientPointAt(const TCanvasPlacement& placement, double x, double y);
