#include "PictureFiles.h"

#include <QPoint>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kLast = 24;

struct TTankTurn {
    std::string Name;
    // The pixel of gt1 that lands on (x, y) of the turned picture.
    std::function<QPoint(int x, int y)> FromUpright;
    QPoint BarrelTip;
};

class TankPictureTurns : public ::testing::TestWithParam<TTankTurn> {};

TEST_P(TankPictureTurns, IsGt1TurnedPixelForPixel) {
    const QImage upright = LoadPicture(CommittedPicture("gt1"));
    const QImage turned = LoadPicture(CommittedPicture(GetParam().Name));
    ASSERT_EQ(turned.size(), upright.size());
    for (int y = 0; y <= kLast; ++y) {
        for (int x = 0; x <= kLast; ++x) {
            ASSERT_EQ(turned.pixel(x, y), upright.pixel(GetParam().FromUpright(x, y)))
                << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_P(TankPictureTurns, BarrelTipLandsWhereTheTankFaces) {
    const QImage upright = LoadPicture(CommittedPicture("gt1"));
    const QImage turned = LoadPicture(CommittedPicture(GetParam().Name));
    EXPECT_EQ(turned.pixel(GetParam().BarrelTip), upright.pixel(12, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, TankPictureTurns,
    ::testing::Values(
        TTankTurn{"gt2", [](int x, int y) { return QPoint(y, kLast - x); }, QPoint(23, 12)},
        TTankTurn{"gt3", [](int x, int y) { return QPoint(kLast - x, kLast - y); }, QPoint(12, 23)},
        TTankTurn{"gt4", [](int x, int y) { return QPoint(kLast - y, x); }, QPoint(1, 12)}),
    [](const auto& info) { return info.param.Name; });

} // namespace
