#include "ScrollBars.h"

#include <gtest/gtest.h>

namespace {

// The toy's form: its panel reaches 569 across and 385 down; bars 16 thick.
constexpr TRect kRange{0, 0, 569, 385};
constexpr TSize kThickness{16, 16};

TEST(ScrollBars, ABarShowsOnlyWhileTheClientAreaIsSmallerThanTheRangeReaches) {
    const struct {
        TSize withoutBars;
        bool horizontal, vertical;
    } cases[] = {
        {{569, 385}, false, false}, // the range's own size: no bar
        {{900, 700}, false, false},
        {{568, 500}, true, false},
        {{700, 384}, false, true},
        {{568, 384}, true, true},
        {{0, 0}, true, true},
        // Once one bar shows, the other must allow for the room it takes.
        {{569 + 15, 384}, true, true},
        {{569 + 16, 384}, false, true},
        {{568, 385 + 15}, true, true},
        {{568, 385 + 16}, true, false},
        {{569 + 15, 385 + 15}, false, false}, // neither needs one, so neither takes room
    };
    for (const auto& c : cases) {
        const TScrollBars bars = DecideScrollBars(c.withoutBars, kThickness, kRange);
        EXPECT_EQ(bars.Horizontal.Visible, c.horizontal)
            << c.withoutBars.Width << " x " << c.withoutBars.Height;
        EXPECT_EQ(bars.Vertical.Visible, c.vertical)
            << c.withoutBars.Width << " x " << c.withoutBars.Height;
    }
}

TEST(ScrollBars, ThePageIsWhatTheClientAreaShowsAndScrollingStopsAtTheRangesEdge) {
    const struct {
        TSize withoutBars;
        TScrollBar horizontal, vertical;
    } cases[] = {
        {{400, 300}, {true, 569, 400 - 16}, {true, 385, 300 - 16}},
        {{568, 500}, {true, 569, 568}, {false, 385, 500 - 16}},
        {{900, 700}, {false, 569, 900}, {false, 385, 700}},
        {{10, 10}, {true, 569, 0}, {true, 385, 0}}, // too small for the bars themselves
    };
    for (const auto& c : cases) {
        const TScrollBars bars = DecideScrollBars(c.withoutBars, kThickness, kRange);
        EXPECT_EQ(bars, (TScrollBars{c.horizontal, c.vertical}))
            << c.withoutBars.Width << " x " << c.withoutBars.Height;
    }
    const TScrollBars small = DecideScrollBars({400, 300}, kThickness, kRange);
    EXPECT_EQ(small.Horizontal.MaxPosition(), 569 - 384);
    EXPECT_EQ(small.Vertical.MaxPosition(), 385 - 284);
    // A bar that does not show does not scroll, however large its page.
    EXPECT_EQ(DecideScrollBars({900, 700}, kThickness, kRange).Horizontal.MaxPosition(), 0);
}

TEST(ScrollBars, EachBarTakesTheRoomOfItsOwnThickness) {
    // Too low by 5, so the vertical bar shows; whether the horizontal one must too depends on how
    // wide the vertical one is (Width), not on how high the horizontal one is (Height).
    const struct {
        TSize thickness;
        TScrollBar horizontal, vertical;
    } cases[] = {
        {{30, 5}, {true, 569, 560}, {true, 385, 375}},
        {{5, 30}, {false, 569, 585}, {true, 385, 380}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecideScrollBars({590, 380}, c.thickness, kRange),
                  (TScrollBars{c.horizontal, c.vertical}))
            << c.thickness.Width << ", " << c.thickness.Height;
}

TEST(ScrollBars, NothingToScrollToShowsNoBar) {
    for (const TRect& range : {TRect{}, TRect{0, 0, -5, -5}}) {
        const TScrollBars bars = DecideScrollBars({0, 0}, kThickness, range);
        EXPECT_FALSE(bars.Horizontal.Visible);
        EXPECT_FALSE(bars.Vertical.Visible);
    }
}

} // namespace
