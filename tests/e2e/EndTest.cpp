// How the program ends with a shot in flight: its window closed, its window destroyed by
// another client, its X server gone.
#include "DesktopTest.h"
#include "PanelView.h"

#include <X11/keysym.h>
#include <algorithm>
#include <functional>

namespace {

class End : public TToyTest {
protected:
    // Fires the shot to the right, and sees it fly.
    void FireAShot() {
        Keyboard().Tap({XK_Right, XK_Right, XK_space});
        ASSERT_TRUE(Toy().WaitFor(kShowDeadline, [&](const TPixels& panel) {
            const auto shot = FindShot(panel, Toy().Pictures());
            if (shot && shot->Y == 60 && shot->X > 137)
                return testing::AssertionSuccess();
            return testing::AssertionFailure()
                   << "expected the shot flying right from (137,60); saw " << DescribeRed(panel);
        }));
    }

    void ExpectEndedWithStatus0(const char* after) {
        const auto exit = Toy().Process().WaitForExit(kExitDeadline);
        ASSERT_TRUE(exit) << "expected the program to end once " << after << "; "
                          << Toy().Process().Describe();
        EXPECT_TRUE(exit->Succeeded()) << after << ": " << Toy().Process().Describe();
    }
};

TEST_F(End, ClosingTheWindowWithAltF4EndsTheProgramWithStatus0) {
    ASSERT_NO_FATAL_FAILURE(FireAShot());
    Keyboard().Chord({XK_Alt_L, XK_F4});
    ExpectEndedWithStatus0("its window was closed with Alt+F4");
}

TEST_F(End, AWindowDestroyedByAnotherClientEndsTheProgramAsClosingItWouldWithStatus0) {
    ASSERT_NO_FATAL_FAILURE(FireAShot());
    Desktop().Display().Destroy(Toy().FormWindow());
    ExpectEndedWithStatus0("another client destroyed its window");
}

TEST_F(End, WhenTheXServerGoesAwayTheProgramEndsWithinASecondSayingSoInOneLine) {
    ASSERT_NO_FATAL_FAILURE(FireAShot());
    Desktop().KillServer();
    const auto exit = Toy().Process().WaitForExit(1s);
    ASSERT_TRUE(exit) << "expected the program to end within a second of its X server; "
                      << Toy().Process().Describe();
    EXPECT_TRUE(!exit->Signalled && exit->Code != 0)
        << "expected a failure status, no abort and no core dump; " << Toy().Process().Describe();
    const std::string errors = Toy().Process().Errors();
    EXPECT_TRUE(std::ranges::count(errors, '\n') == 1 && errors.size() > 1 && errors.back() == '\n')
        << "expected one line on stderr; saw '" << errors << "'";
}

} // namespace
