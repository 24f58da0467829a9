#include "ShotPicture.h"

#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kSize = 9;
constexpr int kCentre = kSize / 2;

constexpr TRgb kCentreRed{236, 0, 40};
constexpr TRgb kEdgeRed{140, 0, 12};

// The ball's rim blends into the background. Each is keyed by the pixel's smaller and larger
// offset from the centre, so it covers all eight mirror images.
struct TRimPixel {
    int SmallerOffset;
    int LargerOffset;
    TRgb Colour;
};
constexpr TRimPixel kRim[] = {
    {4, 4, {232, 225, 205}}, // the corners: background only
    {3, 4, {219, 198, 180}}, // beside a corner along the edge
    {2, 4, {201, 153, 141}}, // one further along the edge
    {3, 3, {168, 81, 76}},   // diagonally inside a corner
};

TRgb BallShade(int dx, int dy) {
    // A short horizontal glint either side of the centre keeps the ball from looking flat. It
    // also gives the two pixels beside the centre and their outer neighbours shades of their own,
    // so the ball has 17 colours where a purely radial gradient would have 15.
    const bool onGlint = dy == 0 && dx != 0 && dx < 3;
    const double distance = std::hypot(dx, dy) * (onGlint ? 0.75 : 1.0);
    return Mix(kCentreRed, kEdgeRed, distance / kCentre);
}

} // namespace

TPixels DrawShot() {
    TPixels shot(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int dx = std::abs(x - kCentre);
            const int dy = std::abs(y - kCentre);
            shot.Set(x, y, BallShade(dx, dy));
            for (const TRimPixel& pixel : kRim) {
                if (std::min(dx, dy) == pixel.SmallerOffset &&
                    std::max(dx, dy) == pixel.LargerOffset) {
                    shot.Set(x, y, pixel.Colour);
                }
            }
        }
    }
    return shot;
}
