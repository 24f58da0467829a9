#include "ScrollBarLayout.h"

#include <gtest/gtest.h>

namespace {

// The toy's panel reaches 569 across; a client area 400 wide with both bars shows 384 of it.
constexpr TScrollBar kBar{true, 569, 384};
// Arrows 16 long leave a track of 352, in which the thumb is 352 * 384 / 569 = 237 long and can
// travel 115.
constexpr TRect kHorizontal{0, 284, 384, 300};
constexpr TRect kVertical{384, 0, 400, 384};

TEST(ScrollBarLayout, ArrowsAtTheEndsAndTheThumbWhereThePositionPutsIt) {
    const struct {
        std::int64_t position;
        std::int64_t thumbLeft;
    } cases[] = {{0, 16}, {185, 16 + 115}, {92, 16 + 57}, {-20, 16}, {500, 16 + 115}};
    for (const auto& c : cases) {
        const TScrollBarLayout layout = LayOutScrollBar(kHorizontal, true, kBar, c.position);
        EXPECT_EQ(layout.BackArrow, (TRect{0, 284, 16, 300}));
        EXPECT_EQ(layout.ForwardArrow, (TRect{368, 284, 384, 300}));
        EXPECT_EQ(layout.Track, (TRect{16, 284, 368, 300}));
        EXPECT_EQ(layout.Thumb, (TRect{c.thumbLeft, 284, c.thumbLeft + 237, 300})) << c.position;
    }
    // The vertical bar is the same, turned.
    const TScrollBarLayout vertical = LayOutScrollBar(kVertical, false, kBar, 185);
    EXPECT_EQ(vertical.BackArrow, (TRect{384, 0, 400, 16}));
    EXPECT_EQ(vertical.ForwardArrow, (TRect{384, 368, 400, 384}));
    EXPECT_EQ(vertical.Thumb, (TRect{384, 131, 400, 368}));
}

TEST(ScrollBarLayout, APointFindsThePartUnderIt) {
    // The thumb at 16 + 57 = 73 to 310.
    const TScrollBarLayout layout = LayOutScrollBar(kHorizontal, true, kBar, 92);
    const struct {
        std::int64_t x, y;
        TScrollBarPart part;
    } cases[] = {
        {0, 290, TScrollBarPart::BackArrow},      {15, 299, TScrollBarPart::BackArrow},
        {16, 284, TScrollBarPart::PageBack},      {72, 290, TScrollBarPart::PageBack},
        {73, 290, TScrollBarPart::Thumb},         {309, 290, TScrollBarPart::Thumb},
        {310, 290, TScrollBarPart::PageForward},  {367, 290, TScrollBarPart::PageForward},
        {368, 290, TScrollBarPart::ForwardArrow}, {383, 290, TScrollBarPart::ForwardArrow},
        {384, 290, TScrollBarPart::None},         {100, 283, TScrollBarPart::None},
        {100, 300, TScrollBarPart::None},         {-1, 290, TScrollBarPart::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrollBarPartAt(layout, c.x, c.y), c.part) << c.x << ", " << c.y;
}

TEST(ScrollBarLayout, AThumbLetGoAsksForThePositionItsPlaceStandsFor) {
    const TScrollBarLayout layout = LayOutScrollBar(kHorizontal, true, kBar, 0);
    const struct {
        std::int64_t thumbStart, position;
    } cases[] = {
        {16, 0},     {16 + 115, 185}, {16 + 57, 92}, // 57 * 185 / 115 = 91.7
        {16 + 1, 2},                                 // 1.6
        {-400, 0},                                   // dragged far past either end
        {900, 185},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionOfThumb(layout, kBar, c.thumbStart), c.position) << c.thumbStart;
}

TEST(ScrollBarLayout, ShortBarsShareTheirLengthAndLongRangesKeepAThumbToTake) {
    // Too short for two whole arrows and a thumb: the arrows share it, and there is no thumb.
    const TScrollBarLayout shortBar = LayOutScrollBar({0, 0, 20, 16}, true, kBar, 0);
    EXPECT_EQ(shortBar.BackArrow, (TRect{0, 0, 10, 16}));
    EXPECT_EQ(shortBar.ForwardArrow, (TRect{10, 0, 20, 16}));
    EXPECT_TRUE(shortBar.Thumb.IsEmpty());
    EXPECT_EQ(ScrollBarPartAt(shortBar, 12, 5), TScrollBarPart::ForwardArrow);
    EXPECT_EQ(PositionOfThumb(shortBar, kBar, 5), 0);

    // A page that is a sliver of its range still has a thumb of the least length.
    const TScrollBarLayout longRange =
        LayOutScrollBar(kHorizontal, true, {true, 100000, 384}, 100000);
    EXPECT_EQ(longRange.Thumb, (TRect{368 - MinimumThumbLength, 284, 368, 300}));
}

} // namespace
