#include "PictureFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TArea {
    int Left, Top, Right, Bottom; // inclusive
};

struct TTankPart {
    std::string Name;
    std::vector<TArea> Areas;
    TColourRange Colour;
};

const TColourRange kBackground{{223, 225, 202}, {237, 236, 216}};
const TColourRange kDarkGreen{{32, 78, 23}, {46, 91, 37}};
const TColourRange kMidGreen{{28, 130, 20}, {45, 160, 35}};
const TColourRange kBrightGreen{{40, 180, 28}, {80, 240, 66}};

class TankPicture : public ::testing::Test {
protected:
    TPixels tank = LoadPicture(CommittedPicture("gt1"));
};

class TankPictureParts : public TankPicture, public ::testing::WithParamInterface<TTankPart> {};

TEST_P(TankPictureParts, HasItsColour) {
    for (const TArea& area : GetParam().Areas) {
        for (int y = area.Top; y <= area.Bottom; ++y) {
            for (int x = area.Left; x <= area.Right; ++x) {
                EXPECT_TRUE(ColourIn(tank.At(x, y), GetParam().Colour))
                    << "at (" << x << ", " << y << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gt1, TankPictureParts,
    ::testing::Values(
        TTankPart{"OuterRing",
                  {{0, 0, 24, 0}, {0, 24, 24, 24}, {0, 0, 0, 24}, {24, 0, 24, 24}},
                  kBackground},
        TTankPart{"RoundedTrackCorners",
                  {{1, 1, 1, 1},
                   {6, 1, 6, 1},
                   {1, 23, 1, 23},
                   {6, 23, 6, 23},
                   {18, 1, 18, 1},
                   {23, 1, 23, 1},
                   {18, 23, 18, 23},
                   {23, 23, 23, 23}},
                  kBackground},
        TTankPart{"BesideTheBarrel", {{7, 1, 10, 2}, {14, 1, 17, 2}}, kBackground},
        TTankPart{"BehindTheHull", {{7, 22, 17, 23}}, kBackground},
        TTankPart{"TrackOutlines",
                  {{2, 1, 5, 1},
                   {2, 23, 5, 23},
                   {1, 2, 1, 22},
                   {6, 2, 6, 22},
                   {19, 1, 22, 1},
                   {19, 23, 22, 23},
                   {18, 2, 18, 22},
                   {23, 2, 23, 22}},
                  kDarkGreen},
        TTankPart{"TrackSides",
                  {{2, 3, 2, 21}, {5, 3, 5, 21}, {19, 3, 19, 21}, {22, 3, 22, 21}},
                  About({35, 141, 25})},
        TTankPart{"TrackBands", {{3, 3, 4, 21}, {20, 3, 21, 21}}, About({41, 181, 29})},
        TTankPart{"HullOutline", {{6, 3, 10, 3}, {14, 3, 18, 3}, {6, 21, 18, 21}}, kDarkGreen},
        TTankPart{"HullNextToOutline",
                  {{7, 4, 10, 4}, {14, 4, 17, 4}, {7, 4, 7, 20}, {17, 4, 17, 20}, {7, 20, 17, 20}},
                  About({58, 173, 47})},
        TTankPart{"HullInnermost", {{10, 7, 10, 8}, {14, 7, 14, 8}}, About({77, 235, 63})},
        TTankPart{"TurretOutline",
                  {{11, 9, 13, 9},
                   {11, 17, 13, 17},
                   {9, 11, 9, 15},
                   {15, 11, 15, 15},
                   {10, 10, 10, 10},
                   {14, 10, 14, 10},
                   {10, 16, 10, 16},
                   {14, 16, 14, 16}},
                  kDarkGreen},
        TTankPart{"TurretRing",
                  {{11, 10, 13, 10}, {11, 16, 13, 16}, {10, 11, 10, 15}, {14, 11, 14, 15}},
                  kMidGreen},
        TTankPart{"TurretCentre", {{11, 11, 13, 15}}, kBrightGreen},
        TTankPart{"BarrelTip", {{11, 1, 13, 1}}, kDarkGreen},
        TTankPart{"BarrelSides", {{11, 2, 11, 8}, {13, 2, 13, 8}}, kDarkGreen},
        TTankPart{"BarrelCore", {{12, 2, 12, 8}}, About({74, 225, 60})}),
    [](const auto& info) { return info.param.Name; });

TEST_F(TankPicture, HullBrightensInwards) {
    // Walks from a pixel next to the hull outline towards the turret; green climbs every step.
    struct TInwardWalk {
        TPoint Start, Step;
        int Steps;
    };
    const TInwardWalk walks[] = {
        {{7, 12}, {1, 0}, 1},   // from the left side
        {{17, 12}, {-1, 0}, 1}, // from the right side
        {{10, 4}, {0, 1}, 3},   // from the front
        {{12, 20}, {0, -1}, 2}, // from the back
    };
    for (const TInwardWalk& walk : walks) {
        for (int i = 0; i < walk.Steps; ++i) {
            const TPoint outer = walk.Start + walk.Step * i;
            EXPECT_LT(int{At(tank, outer).Green}, int{At(tank, outer + walk.Step).Green})
                << "from (" << outer.X << ", " << outer.Y << ")";
        }
    }
}

TEST_F(TankPicture, TurretCentreOutshinesItsRing) {
    for (int y = 11; y <= 15; ++y) {
        EXPECT_GT(int{tank.At(11, y).Green}, int{tank.At(10, y).Green}) << "row " << y;
        EXPECT_GT(int{tank.At(13, y).Green}, int{tank.At(14, y).Green}) << "row " << y;
    }
}

TEST_F(TankPicture, IsSymmetricAboutTheBarrel) {
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(tank.At(x, y), tank.At(24 - x, y)) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(TankPicture, HasFiftyOneColours) {
    EXPECT_EQ(DistinctColours(tank), 51);
}

} // namespace
