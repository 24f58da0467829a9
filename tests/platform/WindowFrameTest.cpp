#include "WindowFrame.h"

#include <gtest/gtest.h>

TEST(WindowFrame, TheClientAreaIsTheOuterSizeLessTheFrame) {
    const struct {
        TSize outer;
        TFrameMargins frame;
        TSize client;
    } cases[] = {
        {{696, 480}, {}, {696, 480}},               // no frame yet, or none at all
        {{696, 480}, {4, 24, 4, 4}, {688, 452}},    // a title bar and thin borders
        {{696, 480}, {1, 2, 3, 5}, {692, 473}},     // each side counts once
        {{696, 480}, {400, 300, 400, 300}, {0, 0}}, // a frame larger than the window
        {{0, 0}, {4, 24, 4, 4}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientSizeInFrame(c.outer, c.frame), c.client)
            << c.frame.Left << " " << c.frame.Top << " " << c.frame.Right << " " << c.frame.Bottom;
}
