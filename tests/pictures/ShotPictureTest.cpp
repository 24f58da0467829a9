#include "PictureFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kLast = 8;
constexpr int kCentre = 4;

class ShotPicture : public ::testing::Test {
protected:
    TPixels shot = LoadPicture(CommittedPicture("gbull"));
};

struct TNamedPixels {
    std::string Name;
    std::vector<TPoint> Where;
    TChannels Colour;
};

class ShotPictureNamedPixels : public ShotPicture,
                               public ::testing::WithParamInterface<TNamedPixels> {};

TEST_P(ShotPictureNamedPixels, HaveTheirExactColour) {
    for (const TPoint& point : GetParam().Where) {
        EXPECT_TRUE(ColourIn(At(shot, point), Exactly(GetParam().Colour)))
            << "at (" << point.X << ", " << point.Y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gbull, ShotPictureNamedPixels,
    ::testing::Values(TNamedPixels{"Centre", {{4, 4}}, {236, 0, 40}},
                      TNamedPixels{"EdgeMiddles", {{4, 0}, {8, 4}, {4, 8}, {0, 4}}, {140, 0, 12}},
                      TNamedPixels{"Corners", {{0, 0}, {8, 0}, {0, 8}, {8, 8}}, {232, 225, 205}},
                      TNamedPixels{"BesideCorners",
                                   {{1, 0}, {0, 1}, {7, 0}, {8, 1}, {0, 7}, {1, 8}, {8, 7}, {7, 8}},
                                   {219, 198, 180}},
                      TNamedPixels{"TwoFromCorners",
                                   {{2, 0}, {0, 2}, {6, 0}, {8, 2}, {0, 6}, {2, 8}, {8, 6}, {6, 8}},
                                   {201, 153, 141}},
                      TNamedPixels{
                          "InsideCorners", {{1, 1}, {7, 1}, {1, 7}, {7, 7}}, {168, 81, 76}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(ShotPicture, IsTheSameMirroredEitherWay) {
    for (int y = 0; y <= kLast; ++y) {
        for (int x = 0; x <= kLast; ++x) {
            EXPECT_EQ(shot.At(x, y), shot.At(kLast - x, y)) << "left-right at " << x << ", " << y;
            EXPECT_EQ(shot.At(x, y), shot.At(x, kLast - y)) << "top-bottom at " << x << ", " << y;
        }
    }
}

TEST_F(ShotPicture, CentreIsBrightest) {
    const int centreRed = int{shot.At(kCentre, kCentre).Red};
    for (int y = 0; y <= kLast; ++y) {
        for (int x = 0; x <= kLast; ++x) {
            if (x != kCentre || y != kCentre) {
                EXPECT_LT(int{shot.At(x, y).Red}, centreRed) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(ShotPicture, DarkensFromCentreToEachEdge) {
    const TPoint directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const TPoint& step : directions) {
        for (int out = 0; out < kCentre; ++out) {
            const TPoint inner = TPoint{kCentre, kCentre} + step * out;
            EXPECT_GT(int{At(shot, inner).Red}, int{At(shot, inner + step).Red})
                << "from (" << inner.X << ", " << inner.Y << ")";
        }
    }
}

TEST_F(ShotPicture, IsPureRedInsideItsRim) {
    // Only the pixels about the corners blend with the background.
    for (int y = 0; y <= kLast; ++y) {
        for (int x = 0; x <= kLast; ++x) {
            const int across = std::abs(x - kCentre) + std::abs(y - kCentre);
            if (across <= 5) {
                EXPECT_EQ(int{shot.At(x, y).Green}, 0) << "at (" << x << ", " << y << ")";
                EXPECT_GE(int{shot.At(x, y).Red}, 120) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(ShotPicture, HasSeventeenColours) {
    EXPECT_EQ(DistinctColours(shot), 17);
}

} // namespace
