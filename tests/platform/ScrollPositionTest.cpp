#include "ScrollPosition.h"

#include <gtest/gtest.h>

namespace {

// The toy's panel reaches 569 across; the client area shows 200 of it: positions 0 to 369.
constexpr TScrollBar kShown{true, 569, 200};
// Wide enough for the whole range: no bar, so nowhere to scroll.
constexpr TScrollBar kHidden{false, 569, 900};

TEST(ScrollPosition, ArrowsStepEightPagesStepThePageAndThePositionStaysOnTheBar) {
    using enum TScrollRequest;
    const struct {
        TScrollRequest request;
        std::int64_t from, thumb, to;
    } cases[] = {
        {LineOn, 0, 0, 8},
        {LineOn, 365, 0, 369},
        {LineOn, 369, 0, 369},
        {LineBack, 8, 0, 0},
        {LineBack, 3, 0, 0},
        {LineBack, 100, 0, 92},
        {PageOn, 0, 0, 200},
        {PageOn, 300, 0, 369},
        {PageBack, 250, 0, 50},
        {PageBack, 150, 0, 0},
        {Thumb, 0, 123, 123},
        {Thumb, 0, 400, 369},
        {Thumb, 100, -5, 0},
        {ToStart, 200, 0, 0},
        {ToEnd, 0, 0, 369},
        // A position past the end, which a larger client area leaves, comes back to the end.
        {LineBack, 500, 0, 369},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrolledPosition(kShown, c.from, c.request, c.thumb), c.to)
            << "request " << static_cast<int>(c.request) << " from " << c.from;
}

TEST(ScrollPosition, ABarThatDoesNotShowStaysAtTheStart) {
    using enum TScrollRequest;
    for (const TScrollRequest request : {LineOn, PageOn, Thumb, ToEnd})
        EXPECT_EQ(ScrolledPosition(kHidden, 0, request, 50), 0)
            << "request " << static_cast<int>(request);
    // A bar whose page reaches past its range, however it came to be, has nowhere to go either.
    EXPECT_EQ(ScrolledPosition({true, 569, 600}, 0, LineOn), 0);
}

TEST(ScrollPosition, ADecidedAgainBarKeepsItsPlaceAsFarAsItsNewRangeAllows) {
    const struct {
        TScrollBar bar;
        std::int64_t from, kept;
    } cases[] = {
        {kShown, 100, 100}, // the page changed little: the view stays where it was
        {kShown, 369, 369},
        {kShown, 400, 369}, // the page grew: the view moves back to show the range's end
        {kShown, -8, 0},
        {kHidden, 100, 0},         // the bar went: the view starts at the range's start
        {{true, 569, 568}, 50, 1}, // one pixel short of the range
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeptPosition(c.bar, c.from), c.kept)
            << c.from << " on a bar of " << c.bar.Range << " by " << c.bar.Page;
}

} // namespace
