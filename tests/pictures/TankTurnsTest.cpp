#include "PictureFiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kLast = 24;

struct TTankTurn {
    std::string Name;
    // The pixel of gt1 that lands on (x, y) of the turned picture.
    std::function<TPoint(int x, int y)> FromUpright;
    TPoint BarrelTip;
};

class TankPictureTurns : public ::testing::TestWithParam<TTankTurn> {};

TEST_P(TankPictureTurns, IsGt1TurnedPixelForPixel) {
    const TPixels upright = LoadPicture(CommittedPicture("gt1"));
    const TPixels turned = LoadPicture(CommittedPicture(GetParam().Name));
    ASSERT_EQ(turned.Width(), upright.Width());
    ASSERT_EQ(turned.Height(), upright.Height());
    for (int y = 0; y <= kLast; ++y) {
        for (int x = 0; x <= kLast; ++x) {
            ASSERT_EQ(turned.At(x, y), At(upright, GetParam().FromUpright(x, y)))
                << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_P(TankPictureTurns, BarrelTipLandsWhereTheTankFaces) {
    const TPixels upright = LoadPicture(CommittedPicture("gt1"));
    const TPixels turned = LoadPicture(CommittedPicture(GetParam().Name));
    EXPECT_EQ(At(turned, GetParam().BarrelTip), upright.At(12, 1));
}

INSTANTIATE_TEST_SUITE_P(Directions, TankPictureTurns,
                         ::testing::Values(TTankTurn{"gt2",
                                                     [](int x, int y) {
                                                         return TPoint{y, kLast - x};
                                                     },
                                                     TPoint{23, 12}},
                                           TTankTurn{"gt3",
                                                     [](int x, int y) {
                                                         return TPoint{kLast - x, kLast - y};
                                                     },
                                                     TPoint{12, 23}},
                                           TTankTurn{"gt4",
                                                     [](int x, int y) {
                                                         return TPoint{kLast - y, x};
                                                     },
                                                     TPoint{1, 12}}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
