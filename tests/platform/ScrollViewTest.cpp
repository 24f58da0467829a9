#include "TScrollView.h"
#include "Toy.h"

#include <gtest/gtest.h>

namespace {

using enum TScrollAxis;
using enum TScrollRequest;

constexpr TSize kThickness{16, 16};

// The toy's form, whose panel reaches 569 across and 385 down, in a client area of bars 16 thick.
struct ScrollView : testing::Test {
    TToy toy;
    TScrollView view{*toy.form};

    // Puts a bar where a thumb let go there would, as the tests' starting place.
    void Place(TScrollAxis axis, std::int64_t position) {
        view.ThumbDragged(axis, position);
        view.ThumbReleased(axis);
        ASSERT_EQ(view.Position(axis), position);
    }
};

TEST_F(ScrollView, TheBarsReachThePanelsEdgesAndTheViewportIsWhatTheyLeave) {
    // The design's client area shows all of the panel: no bar.
    EXPECT_EQ(view.Resize({688, 453}, kThickness), TScrolled{});
    EXPECT_FALSE(view.Bar(Horizontal).Visible);
    EXPECT_FALSE(view.Bar(Vertical).Visible);
    EXPECT_EQ(view.Viewport(), (TRect{0, 0, 688, 453}));

    view.Resize({400, 300}, kThickness);
    EXPECT_EQ(view.Bar(Horizontal), (TScrollBar{true, 569, 384}));
    EXPECT_EQ(view.Bar(Vertical), (TScrollBar{true, 385, 284}));
    EXPECT_EQ(view.Viewport(), (TRect{0, 0, 384, 284}));
}

TEST_F(ScrollView, ArrowsStepEightPagesStepThePageAndThePositionStaysOnTheBar) {
    // 216 across with both bars shows 200 of the panel: positions 0 to 369.
    view.Resize({216, 300}, kThickness);
    ASSERT_EQ(view.Bar(Horizontal), (TScrollBar{true, 569, 200}));
    const struct {
        TScrollRequest request;
        std::int64_t from, to;
    } cases[] = {
        {LineOn, 0, 8},      {LineOn, 365, 369},  {LineOn, 369, 369}, {LineBack, 8, 0},
        {LineBack, 3, 0},    {LineBack, 100, 92}, {PageOn, 0, 200},   {PageOn, 300, 369},
        {PageBack, 250, 50}, {PageBack, 150, 0},  {ToStart, 200, 0},  {ToEnd, 0, 369},
        {ToEnd, 369, 369},   {ToStart, 0, 0},
    };
    for (const auto& c : cases) {
        Place(Horizontal, c.from);
        const TScrolled scrolled = view.Request(Horizontal, c.request);
        EXPECT_EQ(view.Position(Horizontal), c.to)
            << "request " << static_cast<int>(c.request) << " from " << c.from;
        // The form moves the other way in the client area, by as much; the other bar stays.
        EXPECT_EQ(scrolled, (TScrolled{c.from - c.to, 0}))
            << "request " << static_cast<int>(c.request) << " from " << c.from;
        EXPECT_EQ(view.Position(Vertical), 0);
    }
    // The vertical bar likewise, by its own page: 284 of 385, positions 0 to 101.
    EXPECT_EQ(view.Request(Vertical, LineOn), (TScrolled{0, -8}));
    EXPECT_EQ(view.Request(Vertical, PageOn), (TScrolled{0, -(101 - 8)}));
    EXPECT_EQ(view.ScrollTop(), 101);
}

TEST_F(ScrollView, TheThumbScrollsOnlyWhenLetGo) {
    view.Resize({216, 300}, kThickness);
    EXPECT_EQ(view.ThumbDragged(Horizontal, 123), TScrolled{});
    EXPECT_EQ(view.ThumbDragged(Horizontal, 150), TScrolled{});
    EXPECT_EQ(view.Position(Horizontal), 0);
    // The other bar's thumb has nothing waiting.
    EXPECT_EQ(view.ThumbReleased(Vertical), TScrolled{});
    EXPECT_EQ(view.ThumbReleased(Horizontal), (TScrolled{-150, 0}));
    EXPECT_EQ(view.Position(Horizontal), 150);
    // Let go once, it has nothing more to give.
    EXPECT_EQ(view.ThumbReleased(Horizontal), TScrolled{});

    // Dragged past either end, it stops there.
    const struct { std::int64_t dragged, position; } cases[] = {{400, 369}, {-5, 0}, {369, 369}};
    for (const auto& c : cases) {
        view.ThumbDragged(Horizontal, c.dragged);
        view.ThumbReleased(Horizontal);
        EXPECT_EQ(view.Position(Horizontal), c.position) << "dragged to " << c.dragged;
    }

    // A resize while the thumb is held drops what it was dragged to.
    view.ThumbDragged(Horizontal, 10);
    view.Resize({216, 300}, kThickness);
    EXPECT_EQ(view.ThumbReleased(Horizontal), TScrolled{});
    EXPECT_EQ(view.Position(Horizontal), 369);
}

TEST_F(ScrollView, AResizeKeepsThePositionsAsFarAsTheNewRangesAllow) {
    const struct {
        TSize from;
        std::int64_t left, top;
        TSize to;
        std::int64_t keptLeft, keptTop;
    } cases[] = {
        // The page changed little: the view stays where it was.
        {{216, 300}, 100, 50, {220, 290}, 100, 50},
        // The page grew: the view moves back to show the range's end.
        {{216, 300}, 369, 101, {416, 350}, 169, 51},
        // The bars went: the view starts at the range's start.
        {{216, 300}, 300, 80, {900, 700}, 0, 0},
        // One pixel short of the range, across only.
        {{216, 300}, 50, 50, {568, 500}, 1, 0},
    };
    for (const auto& c : cases) {
        view.Resize(c.from, kThickness);
        Place(Horizontal, c.left);
        Place(Vertical, c.top);
        const TScrolled scrolled = view.Resize(c.to, kThickness);
        EXPECT_EQ(view.ScrollLeft(), c.keptLeft) << c.to.Width << " x " << c.to.Height;
        EXPECT_EQ(view.ScrollTop(), c.keptTop) << c.to.Width << " x " << c.to.Height;
        EXPECT_EQ(scrolled, (TScrolled{c.left - c.keptLeft, c.top - c.keptTop}))
            << c.to.Width << " x " << c.to.Height;
    }
}

TEST_F(ScrollView, ABarThatDoesNotShowStaysAtTheStart) {
    view.Resize({900, 700}, kThickness);
    for (const TScrollRequest request : {LineOn, PageOn, ToEnd})
        EXPECT_EQ(view.Request(Horizontal, request), TScrolled{})
            << "request " << static_cast<int>(request);
    view.ThumbDragged(Vertical, 50);
    EXPECT_EQ(view.ThumbReleased(Vertical), TScrolled{});
    EXPECT_EQ(view.ScrollLeft(), 0);
    EXPECT_EQ(view.ScrollTop(), 0);
}

TEST_F(ScrollView, AWheelNotchScrollsThreeArrowStepsAndShiftOrASidewaysWheelTheOtherBar) {
    using enum TWheelTurn::TUnit;
    // 216 x 300 with both bars: positions 0 to 369 across, 0 to 101 down.
    view.Resize({216, 300}, kThickness);
    const struct {
        const char* what;
        TWheelTurn turn;
        std::int64_t fromLeft, fromTop;
        TScrolled scrolled;
    } cases[] = {
        {"a notch down", {Vertical, 120, Notches, false}, 0, 0, {0, -24}},
        {"a notch up", {Vertical, -120, Notches, false}, 0, 50, {0, 24}},
        {"two notches at once", {Vertical, 240, Notches, false}, 0, 0, {0, -48}},
        {"a notch up at the start", {Vertical, -120, Notches, false}, 0, 0, {}},
        {"a notch down near the end", {Vertical, 120, Notches, false}, 0, 90, {0, -11}},
        {"Shift turns it across", {Vertical, 120, Notches, true}, 0, 0, {-24, 0}},
        {"a sideways wheel", {Horizontal, -120, Notches, false}, 100, 0, {24, 0}},
        {"lines, as a browser may say", {Vertical, 3, Lines, false}, 0, 0, {0, -24}},
        {"a page, as a browser may say", {Vertical, 1, Pages, false}, 0, 0, {0, -101}},
        {"a page across", {Horizontal, -1, Pages, false}, 300, 0, {200, 0}},
        {"a touchpad's pixels as they come", {Vertical, 5, Pixels, false}, 0, 0, {0, -5}},
        {"a touchpad's swipe across", {Horizontal, 7, Pixels, false}, 0, 0, {-7, 0}},
    };
    for (const auto& c : cases) {
        Place(Horizontal, c.fromLeft);
        Place(Vertical, c.fromTop);
        EXPECT_EQ(view.Wheel(c.turn), c.scrolled) << c.what;
        EXPECT_EQ(view.ScrollLeft(), c.fromLeft - c.scrolled.Dx) << c.what;
        EXPECT_EQ(view.ScrollTop(), c.fromTop - c.scrolled.Dy) << c.what;
    }
}

TEST_F(ScrollView, WheelTurnsShortOfAPixelAddUpUntilTheWheelTurnsBack) {
    using enum TWheelTurn::TUnit;
    view.Resize({216, 300}, kThickness);
    // A fine-grained wheel's fifth of a notch is 4.8 pixels: five of them a notch's 24.
    std::int64_t moved = 0;
    for (int step = 0; step < 5; ++step)
        moved -= view.Wheel({Vertical, 24, Notches, false}).Dy;
    EXPECT_EQ(moved, 24);
    // Turned back, what was left over the other way counts for nothing.
    view.Wheel({Vertical, 24, Notches, false});
    EXPECT_EQ(view.Wheel({Vertical, -24, Notches, false}), (TScrolled{0, 4}));
}

TEST_F(ScrollView, TheWheelScrollsOnlyABarThatShows) {
    using enum TWheelTurn::TUnit;
    // Wide enough for the whole panel: no horizontal bar, and the vertical one shows.
    view.Resize({700, 300}, kThickness);
    ASSERT_FALSE(view.Bar(Horizontal).Visible);
    ASSERT_TRUE(view.Bar(Vertical).Visible);
    EXPECT_EQ(view.Wheel({Vertical, 120, Notches, true}), TScrolled{});
    EXPECT_EQ(view.Wheel({Horizontal, 120, Notches, false}), TScrolled{});
    EXPECT_EQ(view.Wheel({Vertical, 120, Notches, false}), (TScrolled{0, -24}));
}

TEST_F(ScrollView, TheSystemsLinesPerNotchOrAPageANotch) {
    using enum TWheelTurn::TUnit;
    view.Resize({216, 300}, kThickness);
    view.SetWheelLines(1);
    EXPECT_EQ(view.Wheel({Vertical, 120, Notches, false}), (TScrolled{0, -8}));
    view.SetWheelLines(std::nullopt);
    EXPECT_EQ(view.Wheel({Horizontal, 120, Notches, false}), (TScrolled{-200, 0}));
}

TEST_F(ScrollView, AtTwiceTheScaleANotchScrollsTheFormsPixelsAndATouchpadTheScreens) {
    using enum TWheelTurn::TUnit;
    TScrollView scaled{*toy.form, 2};
    scaled.Resize({800, 600}, kThickness);
    EXPECT_EQ(scaled.Wheel({Vertical, 120, Notches, false}), (TScrolled{0, -48}));
    EXPECT_EQ(scaled.ScrollTop(), 24);
    // Three of the screen's pixels are one of the form's, and a half that waits for the next.
    EXPECT_EQ(scaled.Wheel({Vertical, 3, Pixels, false}), (TScrolled{0, -2}));
    EXPECT_EQ(scaled.Wheel({Vertical, 1, Pixels, false}), (TScrolled{0, -2}));
    EXPECT_EQ(scaled.ScrollTop(), 26);
}

TEST_F(ScrollView, FormAreasAndClientAreasMeetThroughTheScrollAndTheScale) {
    // Two pixels of the screen to each of the form's: the bars are decided in the screen's.
    TScrollView scaled{*toy.form, 2};
    scaled.Resize({800, 600}, kThickness);
    EXPECT_EQ(scaled.Viewport(), (TRect{0, 0, 784, 584}));
    EXPECT_EQ(scaled.Bar(Horizontal), (TScrollBar{true, 569, 392}));
    EXPECT_EQ(scaled.Bar(Vertical), (TScrollBar{true, 385, 292}));
    EXPECT_EQ(scaled.Request(Horizontal, LineOn), (TScrolled{-16, 0}));
    scaled.Request(Vertical, LineOn);

    const struct {
        TRect form, client;
    } shown[] = {
        {{100, 50, 110, 60}, {184, 84, 204, 104}},
        {{-10, -10, 20, 20}, {0, 0, 24, 24}},         // cut at the viewport's top-left
        {{390, 290, 500, 400}, {764, 564, 784, 584}}, // and at its bottom-right, beside the bars
        {{0, 0, 8, 8}, {}},                           // scrolled out of sight
    };
    for (const auto& s : shown) {
        const TRect client = scaled.ClientAreaOf(s.form);
        EXPECT_TRUE(s.client.IsEmpty() ? client.IsEmpty() : client == s.client)
            << s.form.Left << ", " << s.form.Top;
    }
    // A client area covers the form's whole pixels it touches.
    EXPECT_EQ(scaled.FormAreaOf({3, 3, 5, 6}), (TRect{9, 9, 11, 11}));
    EXPECT_EQ(scaled.FormAreaOf({0, 0, 784, 584}), (TRect{8, 8, 400, 300}));
}

} // namespace
