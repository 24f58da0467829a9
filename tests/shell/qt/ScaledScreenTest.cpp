// Built into one binary per scale, each running with every screen scaled by
// TANKTOY_TEST_SCALE_FACTOR.
#include "PixelScale.h"
#include "ShownToy.h"

#include <cstdlib>

namespace {

class ScaledScreen : public testing::Test, protected TShownToy {};

TEST_F(ScaledScreen, EachPixelOfTheFormIsTheSameWholeNumberOfTheScreensPixels) {
    const double ratio = std::atof(TANKTOY_TEST_SCALE_FACTOR);
    ASSERT_EQ(window->viewport()->devicePixelRatioF(), ratio);
    const QImage shot = Grab();
    ASSERT_EQ(shot.size(), (QSizeF(window->viewport()->size()) * ratio).toSize());
    const auto scale = static_cast<int>(WholePixelScale(ratio));

    // Each pixel of the tank's picture is a scale x scale block of its own colour.
    const QImage tank = Picture("gt1.bmp");
    int blurred = 0;
    for (int y = 0; y < tank.height(); ++y)
        for (int x = 0; x < tank.width(); ++x)
            for (int down = 0; down < scale; ++down)
                for (int across = 0; across < scale; ++across)
                    if (shot.pixel(scale * (152 + x) + across, scale * (72 + y) + down) !=
                        tank.pixel(x, y))
                        ++blurred;
    EXPECT_EQ(blurred, 0) << "at a scale of " << ratio;

    // The bevel is a pixel of the form wide, and the panel reaches 569 of them.
    for (int across = 0; across < scale; ++across)
        EXPECT_EQ(shot.pixel(scale * 48 + across, scale * 100), Highlight()) << across;
    EXPECT_EQ(shot.pixel(scale * 49, scale * 100), Face());
    EXPECT_EQ(shot.pixel(scale * 569 - 1, scale * 100), Shadow());
    EXPECT_EQ(shot.pixel(scale * 569, scale * 100), Face());
}

} // namespace
