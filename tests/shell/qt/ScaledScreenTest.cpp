// Built into a binary of its own that runs with every screen scaled by 2.
#include "ShownToy.h"

namespace {

class ScaledScreen : public testing::Test, protected TShownToy {};

TEST_F(ScaledScreen, EverythingScalesTogetherAndPicturesStayCrisp) {
    const QImage shot = window->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), window->viewport()->size() * 2);

    // Each pixel of the tank's picture becomes a 2 x 2 block of its own colour.
    const QImage tank = Picture("gt1.bmp");
    int blurred = 0;
    for (int y = 0; y < tank.height(); ++y)
        for (int x = 0; x < tank.width(); ++x)
            for (QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                if (shot.pixel(2 * (152 + x) + corner.x(), 2 * (72 + y) + corner.y()) !=
                    tank.pixel(x, y))
                    ++blurred;
    EXPECT_EQ(blurred, 0);

    // The bevel is two device pixels wide, and the panel two times as large.
    for (int across : {0, 1})
        EXPECT_EQ(shot.pixel(2 * 48 + across, 2 * 100), Highlight());
    EXPECT_EQ(shot.pixel(2 * 48 + 2, 2 * 100), Face());
    EXPECT_EQ(shot.pixel(2 * 569 - 1, 2 * 100), Shadow());
    EXPECT_EQ(shot.pixel(2 * 569, 2 * 100), Face());
}

} // namespace
