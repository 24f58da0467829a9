#include "PictureFiles.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Area {
    int left, top, right, bottom; // inclusive
};

struct TankPart {
    std::string name;
    std::vector<Area> areas;
    ColourRange colour;
};

const ColourRange background{{223, 225, 202}, {237, 236, 216}};
const ColourRange darkGreen{{32, 78, 23}, {46, 91, 37}};
const ColourRange midGreen{{28, 130, 20}, {45, 160, 35}};
const ColourRange brightGreen{{40, 180, 28}, {80, 240, 66}};

class TankPicture : public ::testing::Test {
protected:
    QImage tank = loadPicture(committedPicture("gt1"));
};

class TankPictureParts : public TankPicture, public ::testing::WithParamInterface<TankPart> {};

TEST_P(TankPictureParts, HasItsColour) {
    ASSERT_FALSE(tank.isNull());
    for (const Area& area : GetParam().areas) {
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) {
                EXPECT_TRUE(colourIn(tank.pixel(x, y), GetParam().colour))
                    << "at (" << x << ", " << y << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gt1, TankPictureParts,
    ::testing::Values(
        TankPart{"OuterRing",
                 {{0, 0, 24, 0}, {0, 24, 24, 24}, {0, 0, 0, 24}, {24, 0, 24, 24}},
                 background},
        TankPart{"RoundedTrackCorners",
                 {{1, 1, 1, 1},
                  {6, 1, 6, 1},
                  {1, 23, 1, 23},
                  {6, 23, 6, 23},
                  {18, 1, 18, 1},
                  {23, 1, 23, 1},
                  {18, 23, 18, 23},
                  {23, 23, 23, 23}},
                 background},
        TankPart{"BesideTheBarrel", {{7, 1, 10, 2}, {14, 1, 17, 2}}, background},
        TankPart{"BehindTheHull", {{7, 22, 17, 23}}, background},
        TankPart{"TrackOutlines",
                 {{2, 1, 5, 1},
                  {2, 23, 5, 23},
                  {1, 2, 1, 22},
                  {6, 2, 6, 22},
                  {19, 1, 22, 1},
                  {19, 23, 22, 23},
                  {18, 2, 18, 22},
                  {23, 2, 23, 22}},
                 darkGreen},
        TankPart{"TrackSides",
                 {{2, 3, 2, 21}, {5, 3, 5, 21}, {19, 3, 19, 21}, {22, 3, 22, 21}},
                 about({35, 141, 25})},
        TankPart{"TrackBands", {{3, 3, 4, 21}, {20, 3, 21, 21}}, about({41, 181, 29})},
        TankPart{"HullOutline", {{6, 3, 10, 3}, {14, 3, 18, 3}, {6, 21, 18, 21}}, darkGreen},
        TankPart{"HullNextToOutline",
                 {{7, 4, 10, 4}, {14, 4, 17, 4}, {7, 4, 7, 20}, {17, 4, 17, 20}, {7, 20, 17, 20}},
                 about({58, 173, 47})},
        TankPart{"HullInnermost", {{10, 7, 10, 8}, {14, 7, 14, 8}}, about({77, 235, 63})},
        TankPart{"TurretOutline",
                 {{11, 9, 13, 9},
                  {11, 17, 13, 17},
                  {9, 11, 9, 15},
                  {15, 11, 15, 15},
                  {10, 10, 10, 10},
                  {14, 10, 14, 10},
                  {10, 16, 10, 16},
                  {14, 16, 14, 16}},
                 darkGreen},
        TankPart{"TurretRing",
                 {{11, 10, 13, 10}, {11, 16, 13, 16}, {10, 11, 10, 15}, {14, 11, 14, 15}},
                 midGreen},
        TankPart{"TurretCentre", {{11, 11, 13, 15}}, brightGreen},
        TankPart{"BarrelTip", {{11, 1, 13, 1}}, darkGreen},
        TankPart{"BarrelSides", {{11, 2, 11, 8}, {13, 2, 13, 8}}, darkGreen},
        TankPart{"BarrelCore", {{12, 2, 12, 8}}, about({74, 225, 60})}),
    [](const auto& info) { return info.param.name; });

TEST_F(TankPicture, HullBrightensInwards) {
    // Walks from a pixel next to the hull outline towards the turret; green climbs every step.
    struct InwardWalk {
        QPoint start, step;
        int steps;
    };
    const InwardWalk walks[] = {
        {{7, 12}, {1, 0}, 1},   // from the left side
        {{17, 12}, {-1, 0}, 1}, // from the right side
        {{10, 4}, {0, 1}, 3},   // from the front
        {{12, 20}, {0, -1}, 2}, // from the back
    };
    for (const InwardWalk& walk : walks) {
        for (int i = 0; i < walk.steps; ++i) {
            const QPoint outer = walk.start + walk.step * i;
            EXPECT_LT(qGreen(tank.pixel(outer)), qGreen(tank.pixel(outer + walk.step)))
                << "from (" << outer.x() << ", " << outer.y() << ")";
        }
    }
}

TEST_F(TankPicture, TurretCentreOutshinesItsRing) {
    for (int y = 11; y <= 15; ++y) {
        EXPECT_GT(qGreen(tank.pixel(11, y)), qGreen(tank.pixel(10, y))) << "row " << y;
        EXPECT_GT(qGreen(tank.pixel(13, y)), qGreen(tank.pixel(14, y))) << "row " << y;
    }
}

TEST_F(TankPicture, IsSymmetricAboutTheBarrel) {
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(tank.pixel(x, y), tank.pixel(24 - x, y)) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(TankPicture, HasFiftyOneColours) {
    EXPECT_EQ(distinctColours(tank), 51);
}

} // namespace
