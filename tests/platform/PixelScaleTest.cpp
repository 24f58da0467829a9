#include "PixelScale.h"

#include <gtest/gtest.h>

TEST(PixelScale, TheWholeMultipleAtOrBelowTheRatioNeverLessThanOne) {
    const struct {
        double ratio;
        std::int64_t scale;
    } cases[] = {
        {0.0, 1},
        {0.5, 1},
        {1.0, 1},
        {1.25, 1},
        {1.5, 1},
        {1.99, 1},
        {2.0, 2},
        {2.625, 2},
        {3.0, 3},
        {191.0 / 96, 1},
        {288.0 / 96, 3},
        // A ratio a hair below a whole number, as a division can leave it.
        {3.0 - 1e-12, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholePixelScale(c.ratio), c.scale) << c.ratio;
}
