// How the program ends with a shot in flight: its window closed, its window destroyed by
// another client, its display server gone.
#include "BehaviourTest.h"

#include <algorithm>

namespace {

class End : public TToyTest {
protected:
    // Fires the shot to the right, and sees it fly. A shot crosses the panel in some 0.6 s, which
    // a desktop whose looks may lag can show late or not at all; the space bar then fires it
    // afresh from the tank, once a second at most.
    void FireAShot() {
        Tap({TKey::Right, TKey::Right, TKey::Space});
        auto fired = std::chrono::steady_clock::now();
        ASSERT_TRUE(WaitForPanel(kShowDeadline, [&](const TPixels& panel) {
            const auto shot = kit::FindShot(panel, Pictures());
            if (shot && shot->Y == 60 && shot->X > 137)
                return testing::AssertionSuccess();
            if (Driver().LooksMayLag() && std::chrono::steady_clock::now() - fired > 1s) {
                Tap({TKey::Space});
                fired = std::chrono::steady_clock::now();
            }
            return testing::AssertionFailure()
                   << "expected the shot flying right from (137,60); saw "
                   << kit::DescribeRed(panel);
        }));
    }

    void ExpectEndedWithStatus0(const char* after) {
        const auto exit = WaitForExit(after);
        ASSERT_TRUE(exit);
        EXPECT_TRUE(exit->Succeeded()) << after << ": " << Process().Describe();
    }
};

TEST_F(End, ClosingTheWindowEndsTheProgramWithStatus0) {
    ASSERT_NO_FATAL_FAILURE(FireAShot());
    ASSERT_TRUE(Verdict(Driver().Close()));
    ExpectEndedWithStatus0("its window was closed (Alt+F4, or the title bar's close button)");
}

TEST_F(End, AWindowDestroyedByAnotherClientEndsTheProgramAsClosingItWouldWithStatus0) {
    if (const char* why = Driver().Lacks(TAbility::DestroyingTheWindowFromOutside))
        GTEST_SKIP() << why;
    ASSERT_NO_FATAL_FAILURE(FireAShot());
    Driver().DestroyWindow();
    ExpectEndedWithStatus0("another client destroyed its window");
}

TEST_F(End, WhenTheDisplayServerGoesAwayTheProgramEndsWithinASecondSayingSoInOneLine) {
    if (const char* why = Driver().Lacks(TAbility::LosingItsDisplayServer))
        GTEST_SKIP() << why;
    ASSERT_NO_FATAL_FAILURE(FireAShot());
    Driver().KillDisplayServer();
    const auto exit = WaitForExit("its display server was gone", 1s);
    ASSERT_TRUE(exit);
    EXPECT_TRUE(!exit->Signalled && exit->Code != 0)
        << "expected a failure status, no abort and no core dump; " << Process().Describe();
    const std::string errors = Process().Errors();
    EXPECT_TRUE(std::ranges::count(errors, '\n') == 1 && errors.size() > 1 && errors.back() == '\n')
        << "expected one line on stderr; saw '" << errors << "'";
}

} // namespace
