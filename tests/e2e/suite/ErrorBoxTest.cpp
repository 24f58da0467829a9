// A timer that cannot start, in the real window: the test build of the program starts its
// first timer and refuses every one after it. Its error box's caption is the application's
// title, made from the name of the file the program was started from.
#include "BehaviourTest.h"

namespace {

// Some times a flight's length: a flight not seen twice by then is over.
constexpr std::chrono::milliseconds kFlightDeadline{3000};

// The test build started from a copy under another name, and the title the program makes of it:
// so the caption can only come from the file started. (The rule's cases are the layer's tests'.)
constexpr const char* kCopyNamed = "TankToy-REFUSING.Timers.bin";
constexpr const char* kTitle = "Tanktoy-refusing";

class ErrorBox : public TBehaviourTest {
protected:
    void SetUp() override {
        TBehaviourTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start({.Program = SuiteSetting("refusing-timers"),
                                       .Arguments = {},
                                       .CopyNamed = kCopyNamed}));
    }

    // Sends keys and follows them in the model.
    void TapFollowed(const std::vector<TKey>& keys) {
        Tap(keys);
        for (TKey key : keys)
            KeyDown(m_model, key);
    }

    // Waits until the shot has been seen twice flying right from start, further on the second
    // time. A shot crosses the panel in some 0.9 s, which a desktop whose looks may lag, or a
    // busy machine, can show too seldom to see it twice; where mayFireAfresh, the space bar then
    // fires it afresh from the tank, once a second at most.
    testing::AssertionResult WaitForShotFlyingRight(TPoint start, bool mayFireAfresh,
                                                    std::chrono::milliseconds deadline) {
        std::optional<int> first;
        auto fired = std::chrono::steady_clock::now();
        return WaitForPanel(deadline, [&](const TPixels& panel) -> testing::AssertionResult {
            const auto shot = kit::FindShot(panel, Pictures());
            if (shot && shot->Y == start.Y && shot->X >= start.X && (shot->X - start.X) % 6 == 0) {
                if (first && shot->X > *first)
                    return testing::AssertionSuccess();
                first = first.value_or(shot->X);
            }
            if (mayFireAfresh &&
                std::chrono::steady_clock::now() - fired > std::chrono::seconds(1)) {
                TapFollowed({TKey::Space});
                fired = std::chrono::steady_clock::now();
                first.reset();
            }
            return testing::AssertionFailure()
                   << "expected the shot seen twice flying right from " << start << " in steps of 6"
                   << (first ? ", first at x " + std::to_string(*first) : std::string())
                   << "; last saw " << kit::DescribeRed(panel);
        });
    }

    testing::AssertionResult WaitForErrorBox() {
        return kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
            if (Driver().ErrorBox())
                return testing::AssertionSuccess();
            return testing::AssertionFailure() << "expected an error box; " << Process().Describe();
        });
    }

    // OK, with a real key, closes the box, and the toy's window has the keyboard again.
    void CloseErrorBox() {
        ASSERT_TRUE(Verdict(Driver().ErrorBoxFocused()));
        Tap({TKey::Return});
        ASSERT_TRUE(kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
            if (!Driver().ErrorBox())
                return testing::AssertionSuccess();
            return testing::AssertionFailure() << "expected the box to close after Return on OK";
        }));
        ASSERT_TRUE(Verdict(Driver().FocusToy()));
    }

    TToyModel m_model;
};

TEST_F(ErrorBox, ShowsTheTimersErrorWhileTheShotFliesOnAndTheNextKeyReachesTheToyAfterOK) {
    const std::string caption = kTitle;
    // The first shot flies right from near the panel's left edge: its timer starts.
    std::vector<TKey> drive(26, TKey::Left);
    drive.push_back(TKey::Right);
    TapFollowed(drive);
    ASSERT_TRUE(WaitForTank(m_model));
    TapFollowed({TKey::Space});
    ASSERT_TRUE(WaitForShotFlyingRight(ShotStart(m_model), true, kShowDeadline));

    // Facing left, the next shot needs the left timer, which is refused. The shot has been put
    // at its new start, and the right timer, still running, moves it on from there.
    TapFollowed({TKey::Left, TKey::Space});
    const TPoint start = ShotStart(m_model);
    ASSERT_EQ(start, (TPoint{0, 60}));
    ASSERT_TRUE(WaitForErrorBox());
    const TErrorBoxFacts box = *Driver().ErrorBox();
    EXPECT_EQ(box.Caption, caption) << "expected the application's title as the box's caption";
    // One title everywhere: the names the window is filed under and named by on task bars.
    const auto window = Driver().Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Title, "Form1");
    if (window->NamesFromTheProgram) {
        for (const std::string& name : window->Names)
            EXPECT_EQ(name, caption) << "of the names the window is filed under";
    }
    if (window->TaskBarName) {
        EXPECT_EQ(*window->TaskBarName, caption) << "of the name task bars show";
    }
    if (box.OverToyWindow) {
        EXPECT_TRUE(*box.OverToyWindow) << "expected the box to stand over the toy's window";
    }
    EXPECT_TRUE(kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        const std::string shown = Process().Output();
        if (shown == "error box \"" + caption +
                         "\": \"Not enough timers available.\", error icon, buttons: OK\n")
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "expected the box's note; saw '" << shown << "'";
    }));

    // The looks may show this flight too seldom as well. Fired afresh, facing left, the shot asks
    // for its timer again: the box is closed first, and another one comes up.
    const auto firstBox = std::chrono::steady_clock::now();
    auto flying = WaitForShotFlyingRight(start, false, kFlightDeadline);
    while (!flying && std::chrono::steady_clock::now() - firstBox < 3 * kShowDeadline) {
        ASSERT_NO_FATAL_FAILURE(CloseErrorBox());
        TapFollowed({TKey::Space});
        ASSERT_TRUE(WaitForErrorBox());
        flying = WaitForShotFlyingRight(start, false, kFlightDeadline);
    }
    ASSERT_TRUE(flying) << "under the error box";
    EXPECT_TRUE(Driver().ErrorBox()) << "expected the box still up while the shot flew on";

    // OK, with a real key, closes the box; the next key-down moves the tank.
    ASSERT_NO_FATAL_FAILURE(CloseErrorBox());
    TapFollowed({TKey::Down});
    EXPECT_TRUE(WaitForTank(m_model)) << "after the box, a Down arrow";
}

// The very first refusal, in the program's first few calls, before a just-in-time compiler can
// have made them faster, raises its box as any later one does.
TEST_F(ErrorBox, ShowsForTheFirstTimerRefusedRightAfterStart) {
    TapFollowed({TKey::Space, TKey::Right, TKey::Space});
    ASSERT_TRUE(WaitForErrorBox());
    EXPECT_EQ(Driver().ErrorBox()->Caption, kTitle);
}

} // namespace
