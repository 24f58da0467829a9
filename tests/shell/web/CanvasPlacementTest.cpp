#include "CanvasPlacement.h"

#include <gtest/gtest.h>

namespace {

// The room below a 23-pixel caption line, as on a phone held upright (its touch keys below).
constexpr TCssBox Room{0, 23, 390, 687};

TEST(CanvasPlacement, EachCanvasPixelIsTheWholeMultipleOfDevicePixelsBelowTheRatio) {
    const struct {
        double ratio;
        std::int64_t scale;
        TSize pixels;
        double top; // the canvas's offset in the room, onto a whole device pixel
    } cases[] = {
        {1, 1, {390, 687}, 0},
        // 23 CSS pixels are 34.5 device pixels: the canvas starts at 35, and 1030 device rows
        // are left of the 1030.5 down to the room's bottom.
        {1.5, 1, {585, 1030}, 0.5 / 1.5},
        {2, 2, {390, 687}, 0},
        {3, 3, {390, 687}, 0},
        {2.625, 2, {511, 901}, (61 - 60.375) / 2.625},
        // Zoomed out below one device pixel per CSS pixel, still one device pixel each; the
        // room's top at 11.5 device pixels, the canvas's at 12.
        {0.5, 1, {195, 343}, 1},
    };
    for (const auto& c : cases) {
        const TCanvasPlacement placement = PlaceCanvas(Room, c.ratio);
        EXPECT_EQ(placement.Scale, c.scale) << c.ratio;
        EXPECT_EQ(placement.Pixels, c.pixels) << c.ratio;
        EXPECT_DOUBLE_EQ(placement.Left, 0) << c.ratio;
        EXPECT_NEAR(placement.Top, c.top, 1e-9) << c.ratio;
        // The canvas's CSS size is its device pixels at the ratio: whole device pixels each.
        EXPECT_NEAR(placement.Width * c.ratio, static_cast<double>(c.pixels.Width * c.scale), 1e-6)
            << c.ratio;
        EXPECT_NEAR(placement.Height * c.ratio, static_cast<double>(c.pixels.Height * c.scale),
                    1e-6)
            << c.ratio;
    }
}

TEST(CanvasPlacement, ARoomTooSmallForOneCanvasPixelHoldsNone) {
    for (const TCssBox room :
         {TCssBox{0, 23, 0, 0}, TCssBox{0, 23, 390, 0.4}, TCssBox{0, 900, 390, -5}})
        EXPECT_EQ(PlaceCanvas(room, 3).Pixels, (TSize{room.Width > 0 ? 390 : 0, 0}));
}

TEST(CanvasPlacement, APointOfTheCanvasIsThePixelUnderIt) {
    const struct {
        double ratio;
        double x, y;
        std::int64_t pixelX, pixelY;
    } cases[] = {
        {1, 10, 20, 10, 20},     {1, 10.9, 20.2, 10, 20}, {1.5, 10, 20, 15, 30},
        {1.5, 10.5, 0.3, 15, 0}, {3, 10, 20, 10, 20},     {2.5, 10, 20, 12, 25},
    };
    for (const auto& c : cases) {
        const TClientPoint point = ClientPointAt(PlaceCanvas(Room, c.ratio), c.x, c.y);
        EXPECT_EQ(point.X, c.pixelX) << c.ratio << " " << c.x;
        EXPECT_EQ(point.Y, c.pixelY) << c.ratio << " " << c.y;
    }
}

} // namespace
