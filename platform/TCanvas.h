#pragma once

#include "TColor.h"
#include "TRect.h"

#include <cstdint>

class TBitmap;

// Where controls paint themselves. Coordinates are the window's client area, unscrolled;
// every rectangle handed over has already been clipped by the controls, so it lies inside the
// area being repainted.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void FillRect(const TRect& area, TColor color) = 0;
    // Copies pixels of the picture unscaled and opaque: the target's top-left corner shows the
    // picture's pixel (sourceLeft, sourceTop).
    virtual void DrawBitmap(const TRect& target, const TBitmap& picture, std::int64_t sourceLeft,
                            std::int64_t sourceTop) = 0;
};
