// A timer that cannot start, in the real window: the test build of the program starts its
// first timer and refuses every one after it.
#include "DesktopTest.h"
#include "PanelView.h"

#include <X11/keysym.h>
#include <algorithm>
#include <sstream>

namespace {

class ErrorBox : public TDesktopTest {
protected:
    void SetUp() override {
        TDesktopTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartToy(REFUSING_TIMERS_PROGRAM));
    }

    // Sends keys and follows them in the model.
    void Tap(const std::vector<TKeySym>& keys) {
        Keyboard().Tap(keys);
        for (TKeySym key : keys)
            KeyDown(m_model, key);
    }

    // Waits until the shot has been seen twice flying right from start, further on the second
    // time.
    testing::AssertionResult WaitForShotFlyingRight(TPoint start) {
        std::optional<int> first;
        return Toy().WaitFor(kShowDeadline, [&](const TPixels& panel) -> testing::AssertionResult {
            const auto shot = FindShot(panel, Toy().Pictures());
            if (shot && shot->Y == start.Y && shot->X >= start.X && (shot->X - start.X) % 6 == 0) {
                if (first && shot->X > *first)
                    return testing::AssertionSuccess();
                first = first.value_or(shot->X);
            }
            return testing::AssertionFailure()
                   << "expected the shot seen twice flying right from " << start << " in steps of 6"
                   << (first ? ", first at x " + std::to_string(*first) : std::string())
                   << "; last saw " << DescribeRed(panel);
        });
    }

    std::optional<TWindowId> Box() {
        for (TWindowId window : Toy().Windows())
            if (window != Toy().FormWindow())
                return window;
        return std::nullopt;
    }

    TToyModel m_model;
};

TEST_F(ErrorBox, ShowsTheTimersErrorWhileTheShotFliesOnAndTheNextKeyReachesTheToyAfterOK) {
    // The first shot flies right from near the panel's left edge: its timer starts.
    std::vector<TKeySym> drive(26, XK_Left);
    drive.push_back(XK_Right);
    Tap(drive);
    ASSERT_TRUE(Toy().WaitForTank(m_model));
    Tap({XK_space});
    ASSERT_TRUE(WaitForShotFlyingRight(ShotStart(m_model)));

    // Facing left, the next shot needs the left timer, which is refused. The shot has been put
    // at its new start, and the right timer, still running, moves it on from there.
    Tap({XK_Left, XK_space});
    const TPoint start = ShotStart(m_model);
    ASSERT_EQ(start, (TPoint{0, 60}));
    ASSERT_TRUE(WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        if (Box())
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected an error box; saw the program's " << Toy().Windows().size()
               << " window(s), " << Toy().Process().Describe();
    }));
    const TWindowId box = *Box();
    EXPECT_EQ(Desktop().Display().Text(box, "_NET_WM_NAME"), "tanktoy-refusing-timers")
        << "expected the application's title as the box's caption";
    EXPECT_EQ(Desktop().Display().Numbers(box, "WM_TRANSIENT_FOR"),
              std::vector<unsigned long>{Toy().FormWindow()})
        << "expected the box to stand over the toy's window";
    EXPECT_TRUE(WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        const std::string shown = Toy().Process().Output();
        if (shown == "error box \"tanktoy-refusing-timers\": \"Not enough timers available.\", "
                     "error icon, buttons: OK\n")
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "expected the box's note; saw '" << shown << "'";
    }));

    ASSERT_TRUE(WaitForShotFlyingRight(start)) << "under the error box";
    EXPECT_TRUE(Box()) << "expected the box still up while the shot flew on";

    // OK, with a real key, closes the box; the next key-down moves the tank.
    ASSERT_TRUE(WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        if (Desktop().Display().Focus() == box)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "expected the focus on the error box";
    }));
    Keyboard().Tap({XK_Return});
    ASSERT_TRUE(WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        if (!Box())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "expected the box to close after Return on OK";
    }));
    ASSERT_TRUE(Toy().Focus());
    Tap({XK_Down});
    EXPECT_TRUE(Toy().WaitForTank(m_model)) << "after the box, a Down arrow";
}

} // namespace
