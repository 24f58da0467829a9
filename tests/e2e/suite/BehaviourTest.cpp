#include "BehaviourTest.h"

TBehaviourTest::TBehaviourTest()
    : m_layout(kit::ReadLayout(TANKTOY_DESIGN)), m_pictures(TANKTOY_PICTURES) {}

void TBehaviourTest::Start(const TStartOptions& options) {
    ASSERT_TRUE(Verdict(m_driver->Start(options)));
    // The program fits its window to the frame once the frame is known, and so resizes it once
    // of its own accord; no test may look or resize before that.
    ASSERT_TRUE(kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        const auto window = m_driver->Window();
        if (window && window->OuterSize == m_layout.WindowSize)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the window's outer size, frame included, " << m_layout.WindowSize
               << "; saw " << (window ? window->OuterSize : TPoint{});
    }));
}

std::optional<TPixels> TBehaviourTest::Panel() {
    return m_driver->ClientPart(m_layout.PanelPlace, m_layout.PanelSize);
}

testing::AssertionResult TBehaviourTest::WaitWhileRunning(std::chrono::milliseconds deadline,
                                                          const kit::TAssertion& check) {
    // A program that has ended stops the polling at once, with its own failure.
    testing::AssertionResult ended = testing::AssertionSuccess();
    testing::AssertionResult result = kit::WaitFor(deadline, [&]() -> testing::AssertionResult {
        if (!Process().Running()) {
            ended = testing::AssertionFailure() << "the program ended: " << Process().Describe();
            return testing::AssertionSuccess();
        }
        return check();
    });
    return ended ? result : ended;
}

testing::AssertionResult TBehaviourTest::WaitForPanel(std::chrono::milliseconds deadline,
                                                      const TPanelCheck& check) {
    return WaitWhileRunning(deadline, [&]() -> testing::AssertionResult {
        const std::optional<TPixels> panel = Panel();
        if (!panel)
            return testing::AssertionFailure() << "no look at the panel: its window is gone";
        return check(*panel);
    });
}

testing::AssertionResult TBehaviourTest::WaitForTank(TDirection facing, TPoint place) {
    return WaitForPanel(kShowDeadline, [&](const TPixels& panel) {
        return Verdict(kit::TankShown(panel, m_pictures, facing, place));
    });
}

testing::AssertionResult TBehaviourTest::WaitForTank(const TToyModel& model) {
    return WaitForTank(model.Shown, PicturePlace(model));
}

std::optional<kit::TExit> TBehaviourTest::WaitForExit(const std::string& after,
                                                      std::chrono::milliseconds deadline) {
    const auto exit = Process().WaitForExit(deadline);
    EXPECT_TRUE(exit) << "expected the program to end once " << after << "; "
                      << Process().Describe();
    return exit;
}
