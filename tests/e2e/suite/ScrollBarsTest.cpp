// The client area's scroll bars: they show where the client area is smaller than the panel
// reaches (569 x 385), scroll the panel with its sprites, never shrink it, and take no notice of
// the sprites.
#include "BehaviourTest.h"
#include "ClientView.h"

#include <sstream>

namespace {

class ScrollBars : public TToyTest {
protected:
    using TExpectation = std::function<testing::AssertionResult(const TClientView&)>;

    // Waits until a look at the whole client area shows what expected wants, and then that a look
    // once the program has handled everything sent and shown it still does: the program shows or
    // hides a bar a turn of its loop after a resize, and may paint without it first. Settling
    // may itself resize the window and size it back (on Wayland), after which the program may
    // again paint once with the bars of the size between; so the looks once settled are polled
    // too, which passes only once the program shows what expected wants at the size it is back
    // at.
    testing::AssertionResult WaitForView(const TExpectation& expected) {
        const auto looked = [&] {
            if (auto look = Look(); !look)
                return look;
            return expected(m_view);
        };
        if (const auto seen = WaitWhileRunning(kShowDeadline, looked); !seen)
            return seen;
        if (auto settled = Settled(); !settled)
            return settled;
        return WaitWhileRunning(kShowDeadline, looked) << " (once settled)";
    }
    testing::AssertionResult Look() {
        m_client = Driver().Client();
        if (!m_client)
            return testing::AssertionFailure() << "no look at the client area";
        m_view = ViewOf(*m_client);
        return testing::AssertionSuccess();
    }

    // Where the tank picture stands in the client area, facing up.
    testing::AssertionResult TankAt(TPoint place) {
        const auto seen = kit::FindOnly(Visible(), Pictures().Tank(TToyModel::Up), kit::IsGreen);
        if (seen == place)
            return testing::AssertionSuccess();
        auto failure = testing::AssertionFailure()
                       << "expected the tank at " << place << " of the client area; saw ";
        return seen ? failure << "it at " << *seen : failure << "no tank whole";
    }

    // The part of the client area that the bars leave.
    TPixels Visible() const { return kit::Part(*m_client, {0, 0}, m_view.Viewport); }

    std::optional<TPixels> m_client;
    TClientView m_view;
};

// What a look must show: each bar shown or not, and the panel's place.
struct TShown {
    bool Horizontal{false};
    bool Vertical{false};
    TPoint PanelPlace;

    testing::AssertionResult operator()(const TClientView& view) const {
        if (view.Horizontal() == Horizontal && view.Vertical() == Vertical &&
            view.PanelPlace == PanelPlace)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected" << (Horizontal ? " a" : " no") << " horizontal bar,"
               << (Vertical ? " a" : " no") << " vertical bar, the panel at " << PanelPlace
               << "; saw " << view;
    }
};

// Which bar a size calls for, at each edge of the panel's reach, is the layer's rule and its tests'
// table; here each bar comes and goes in the real window, and both go again at the reach itself,
// whatever bars the window had before.
TEST_F(ScrollBars, ShowWhereTheClientAreaIsNarrowerOrLowerThanThePanelReachesAndGoAgain) {
    const TPoint reach = Layout().ScrollExtent();
    ASSERT_EQ(reach, (TPoint{569, 385})) << "the panel's right and bottom edges, as designed";
    const TPoint panel = Layout().PanelPlace;
    const struct {
        TPoint Size;
        TShown Shown;
    } sizes[] = {
        {reach, {false, false, panel}},
        {{reach.X + 40, reach.Y - 1}, {false, true, panel}},
        {{reach.X - 1, reach.Y + 40}, {true, false, panel}},
        {reach - TPoint{1, 1}, {true, true, panel}},
        {reach, {false, false, panel}},
    };
    for (const auto& size : sizes) {
        ASSERT_TRUE(Verdict(Driver().ResizeClient(size.Size))) << "to " << size.Size;
        EXPECT_TRUE(WaitForView(size.Shown)) << "at " << size.Size;
        // Unscrolled, the tank stands at its place on the panel.
        EXPECT_TRUE(TankAt(panel + TPoint{104, 48})) << "at " << size.Size;
    }
    // Larger than the panel reaches, only more of the window's background shows.
    ASSERT_TRUE(Verdict(Driver().ResizeClient(reach + TPoint{60, 50})));
    ASSERT_TRUE(WaitForView(TShown{false, false, panel}));
    const kit::TRgb face = m_client->At(0, 0);
    int notBackground = 0;
    for (int y = 0; y < m_client->Height(); ++y)
        for (int x = 0; x < m_client->Width(); ++x)
            notBackground += (x >= reach.X || y >= reach.Y) && m_client->At(x, y) != face;
    EXPECT_EQ(notBackground, 0) << "pixels right of and below the panel not the background";
}

TEST_F(ScrollBars, AnArrowScrollsThePanelAndItsSprites8PixelsAndBesideTheThumbAPage) {
    const TPoint panel = Layout().PanelPlace;
    const TPoint tank = panel + TPoint{104, 48};
    ASSERT_TRUE(Verdict(Driver().ResizeClient(Layout().ScrollExtent() - TPoint{1, 1})));
    ASSERT_TRUE(WaitForView(TShown{true, true, panel}));
    const TPoint bars = m_view.Bars;
    const TPoint viewport = m_view.Viewport;
    // The horizontal bar's right arrow, and the vertical bar's down arrow, at their ends beside the
    // corner between the bars.
    const TPoint rightArrow{viewport.X - bars.Y / 2 - 1, viewport.Y + bars.Y / 2};
    const TPoint downArrow{viewport.X + bars.X / 2, viewport.Y - bars.X / 2 - 1};

    Driver().ClickClient(rightArrow);
    EXPECT_TRUE(WaitForView(TShown{true, true, panel - TPoint{8, 0}})) << "after the right arrow";
    EXPECT_TRUE(TankAt(tank - TPoint{8, 0})) << "after the right arrow";
    Driver().ClickClient(downArrow);
    EXPECT_TRUE(WaitForView(TShown{true, true, panel - TPoint{8, 8}})) << "after the down arrow";
    EXPECT_TRUE(TankAt(tank - TPoint{8, 8})) << "after the down arrow";

    // Beside the thumb, just short of the arrow, a page: as far as the bars go, which shows the
    // whole panel, unshrunk, at the viewport's bottom right.
    const TPoint end = viewport - Layout().PanelSize;
    Driver().ClickClient({viewport.X - bars.Y - 2, rightArrow.Y});
    EXPECT_TRUE(WaitForView(TShown{true, true, {end.X, panel.Y - 8}})) << "beside the thumb";
    Driver().ClickClient({downArrow.X, viewport.Y - bars.X - 2});
    EXPECT_TRUE(WaitForView(TShown{true, true, end})) << "beside the thumb";
    const auto whole = Driver().ClientPart(end, Layout().PanelSize);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(Verdict(kit::Bevelled(*whole))) << "the whole panel scrolled into view";
    EXPECT_TRUE(Verdict(kit::TankShown(*whole, Pictures(), TToyModel::Up, {104, 48})));
}

// The wheel scrolls three arrow steps a notch, across with Shift or a sideways wheel, and a bar
// that does not show stays where it is. A notch down takes the background above the panel out of
// sight, by which a look tells the bars, so the tank tells how far the panel moved.
TEST_F(ScrollBars, AWheelNotchScrolls24PixelsAndWithShiftOrSidewaysAcross) {
    if (const char* why = Driver().Lacks(TAbility::TurningAWheel))
        GTEST_SKIP() << why;
    const TPoint tank = Layout().PanelPlace + TPoint{104, 48};
    const TPoint reach = Layout().ScrollExtent();
    // Small enough for two notches' room on each bar, and no narrower than a browser's window
    // can be made.
    constexpr int height = 250;
    ASSERT_TRUE(Verdict(Driver().ResizeClient({reach.X - 60, height})));
    ASSERT_TRUE(WaitForView(TShown{true, true, Layout().PanelPlace}));
    // The viewport as the last look before the turns told it.
    const auto tankAt = [this](TPoint place) {
        return WaitWhileRunning(kShowDeadline, [&] {
            m_client = Driver().Client();
            if (!m_client)
                return testing::AssertionFailure() << "no look at the client area";
            return TankAt(place);
        });
    };
    const TPoint over{m_view.Viewport.X / 2, m_view.Viewport.Y / 2};
    const struct {
        const char* What;
        TWheel Wheel;
        bool Shift;
        TPoint Tank;
    } turns[] = {
        {"a notch down", TWheel::Down, false, tank - TPoint{0, 24}},
        {"a notch down with Shift", TWheel::Down, true, tank - TPoint{24, 24}},
        {"a notch up", TWheel::Up, false, tank - TPoint{24, 0}},
        {"a sideways notch left", TWheel::Left, false, tank},
        {"a sideways notch right", TWheel::Right, false, tank - TPoint{24, 0}},
    };
    for (const auto& turn : turns) {
        Driver().TurnWheel(over, turn.Wheel, turn.Shift);
        EXPECT_TRUE(tankAt(turn.Tank)) << "after " << turn.What;
    }
    // Wide enough for the whole panel across, the wheel turned with Shift leaves it be.
    ASSERT_TRUE(Verdict(Driver().ResizeClient({reach.X + 40, height})));
    ASSERT_TRUE(WaitForView(TShown{false, true, Layout().PanelPlace}));
    Driver().TurnWheel(over, TWheel::Down, true);
    Driver().TurnWheel(over, TWheel::Down, false);
    EXPECT_TRUE(tankAt(tank - TPoint{0, 24}));
}

TEST_F(ScrollBars, DrivingTheTankAndTheShotOffThePanelNeverChangesThem) {
    const struct {
        TPoint Size;
        bool Bars;
    } sizes[] = {{Layout().ScrollExtent(), false}, {Layout().ScrollExtent() - TPoint{1, 1}, true}};
    for (const auto& size : sizes) {
        ASSERT_TRUE(Verdict(Driver().ResizeClient(size.Size)));
        ASSERT_TRUE(WaitForView(TShown{size.Bars, size.Bars, Layout().PanelPlace}));
        const TClientView before = m_view;
        const TPixels shown = *m_client;
        // Off the panel's right edge and below it, firing on the way.
        std::vector<TKey> keys(120, TKey::Right);
        keys.push_back(TKey::Space);
        keys.insert(keys.end(), 100, TKey::Down);
        keys.push_back(TKey::Space);
        Tap(keys);
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(Look());
        EXPECT_EQ(m_view.Viewport, before.Viewport) << "at " << size.Size << ": " << m_view;
        EXPECT_EQ(m_view.PanelPlace, before.PanelPlace) << "at " << size.Size << ": " << m_view;
        // The bars, pixel for pixel.
        int changed = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                changed += (x >= before.Viewport.X || y >= before.Viewport.Y) &&
                           shown.At(x, y) != m_client->At(x, y);
        EXPECT_EQ(changed, 0) << "pixels of the bars changed at " << size.Size;
        // Back for the next size.
        std::vector<TKey> back(120, TKey::Left);
        back.insert(back.end(), 100, TKey::Up);
        Tap(back);
    }
}

} // namespace
