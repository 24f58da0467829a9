#include "PictureFiles.h"

#include <QPoint>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int last = 24;

struct TankTurn {
    std::string name;
    // The pixel of gt1 that lands on (x, y) of the turned picture.
    std::function<QPoint(int x, int y)> fromUpright;
    QPoint barrelTip;
};

class TankPictureTurns : public ::testing::TestWithParam<TankTurn> {};

TEST_P(TankPictureTurns, IsGt1TurnedPixelForPixel) {
    const QImage upright = loadPicture(committedPicture("gt1"));
    const QImage turned = loadPicture(committedPicture(GetParam().name));
    ASSERT_EQ(turned.size(), upright.size());
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            ASSERT_EQ(turned.pixel(x, y), upright.pixel(GetParam().fromUpright(x, y)))
                << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_P(TankPictureTurns, BarrelTipLandsWhereTheTankFaces) {
    const QImage upright = loadPicture(committedPicture("gt1"));
    const QImage turned = loadPicture(committedPicture(GetParam().name));
    EXPECT_EQ(turned.pixel(GetParam().barrelTip), upright.pixel(12, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, TankPictureTurns,
    ::testing::Values(
        TankTurn{"gt2", [](int x, int y) { return QPoint(y, last - x); }, QPoint(23, 12)},
        TankTurn{"gt3", [](int x, int y) { return QPoint(last - x, last - y); }, QPoint(12, 23)},
        TankTurn{"gt4", [](int x, int y) { return QPoint(last - y, x); }, QPoint(1, 12)}),
    [](const auto& info) { return info.param.name; });

} // namespace
