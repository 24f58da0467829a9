#include "ShotPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int size = 9;
constexpr int centre = size / 2;

constexpr Rgb centreRed{236, 0, 40};
constexpr Rgb edgeRed{140, 0, 12};

// The ball's rim blends into the background. Each is keyed by the pixel's smaller and larger
// offset from the centre, so it covers all eight mirror images.
struct RimPixel {
    int smallerOffset;
    int largerOffset;
    Rgb colour;
};
constexpr RimPixel rim[] = {
    {4, 4, {232, 225, 205}}, // the corners: background only
    {3, 4, {219, 198, 180}}, // beside a corner along the edge
    {2, 4, {201, 153, 141}}, // one further along the edge
    {3, 3, {168, 81, 76}},   // diagonally inside a corner
};

Rgb ballShade(int dx, int dy) {
    // A short horizontal glint either side of the centre keeps the ball from looking flat. It
    // also gives the two pixels beside the centre and their outer neighbours shades of their own,
    // so the ball has 17 colours where a purely radial gradient would have 15.
    const bool onGlint = dy == 0 && dx != 0 && dx < 3;
    const double distance = std::hypot(dx, dy) * (onGlint ? 0.75 : 1.0);
    return mix(centreRed, edgeRed, distance / centre);
}

} // namespace

Image drawShot() {
    Image shot(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int dx = std::abs(x - centre);
            const int dy = std::abs(y - centre);
            shot.set(x, y, ballShade(dx, dy));
            for (const RimPixel& pixel : rim) {
                if (std::min(dx, dy) == pixel.smallerOffset &&
                    std::max(dx, dy) == pixel.largerOffset) {
                    shot.set(x, y, pixel.colour);
                }
            }
        }
    }
    return shot;
}
