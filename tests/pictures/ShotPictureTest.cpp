#include "PictureFiles.h"

#include <QPoint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int last = 8;
constexpr int centre = 4;

class ShotPicture : public ::testing::Test {
protected:
    QImage shot = loadPicture(committedPicture("gbull"));
};

struct NamedPixels {
    std::string name;
    std::vector<QPoint> where;
    Colour colour;
};

class ShotPictureNamedPixels : public ShotPicture,
                               public ::testing::WithParamInterface<NamedPixels> {};

TEST_P(ShotPictureNamedPixels, HaveTheirExactColour) {
    ASSERT_FALSE(shot.isNull());
    for (const QPoint& point : GetParam().where) {
        EXPECT_TRUE(colourIn(shot.pixel(point), exactly(GetParam().colour)))
            << "at (" << point.x() << ", " << point.y() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gbull, ShotPictureNamedPixels,
    ::testing::Values(NamedPixels{"Centre", {{4, 4}}, {236, 0, 40}},
                      NamedPixels{"EdgeMiddles", {{4, 0}, {8, 4}, {4, 8}, {0, 4}}, {140, 0, 12}},
                      NamedPixels{"Corners", {{0, 0}, {8, 0}, {0, 8}, {8, 8}}, {232, 225, 205}},
                      NamedPixels{"BesideCorners",
                                  {{1, 0}, {0, 1}, {7, 0}, {8, 1}, {0, 7}, {1, 8}, {8, 7}, {7, 8}},
                                  {219, 198, 180}},
                      NamedPixels{"TwoFromCorners",
                                  {{2, 0}, {0, 2}, {6, 0}, {8, 2}, {0, 6}, {2, 8}, {8, 6}, {6, 8}},
                                  {201, 153, 141}},
                      NamedPixels{
                          "InsideCorners", {{1, 1}, {7, 1}, {1, 7}, {7, 7}}, {168, 81, 76}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShotPicture, IsTheSameMirroredEitherWay) {
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            EXPECT_EQ(shot.pixel(x, y), shot.pixel(last - x, y))
                << "left-right at " << x << ", " << y;
            EXPECT_EQ(shot.pixel(x, y), shot.pixel(x, last - y))
                << "top-bottom at " << x << ", " << y;
        }
    }
}

TEST_F(ShotPicture, CentreIsBrightest) {
    const int centreRed = qRed(shot.pixel(centre, centre));
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            if (x != centre || y != centre) {
                EXPECT_LT(qRed(shot.pixel(x, y)), centreRed) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(ShotPicture, DarkensFromCentreToEachEdge) {
    const QPoint directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const QPoint& step : directions) {
        for (int out = 0; out < centre; ++out) {
            const QPoint inner = QPoint(centre, centre) + step * out;
            EXPECT_GT(qRed(shot.pixel(inner)), qRed(shot.pixel(inner + step)))
                << "from (" << inner.x() << ", " << inner.y() << ")";
        }
    }
}

TEST_F(ShotPicture, IsPureRedInsideItsRim) {
    // Only the pixels about the corners blend with the background.
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            const int across = std::abs(x - centre) + std::abs(y - centre);
            if (across <= 5) {
                EXPECT_EQ(qGreen(shot.pixel(x, y)), 0) << "at (" << x << ", " << y << ")";
                EXPECT_GE(qRed(shot.pixel(x, y)), 120) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(ShotPicture, HasSeventeenColours) {
    EXPECT_EQ(distinctColours(shot), 17);
}

} // namespace
