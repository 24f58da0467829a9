// The toy's window as it opens on a desktop: its name, class, size and place, the panel and the
// tank.
#include "BehaviourTest.h"

namespace {

class Start : public TToyTest {};

TEST_F(Start, OneWindowNamedForm1OfTheToysClassStandsFramedAtItsDesignSize) {
    const auto window = Driver().Window();
    ASSERT_TRUE(window) << "expected the toy's window shown";
    EXPECT_EQ(window->Count, 1) << "expected the toy's process to have one window";
    EXPECT_EQ(window->Title, "Form1");
    // From the executable's name.
    if (window->NamesFromTheProgram) {
        EXPECT_FALSE(window->Names.empty());
        for (const std::string& name : window->Names)
            EXPECT_EQ(name, "tanktoy") << "of the names the window is filed under";
    }
    if (window->TaskBarName) {
        EXPECT_EQ(*window->TaskBarName, "tanktoy") << "expected task bars to name it by the title";
    }

    // The window is fitted to its frame once the frame is known, so this is waited for.
    EXPECT_TRUE(kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        const auto now = Driver().Window();
        if (now && now->OuterSize == Layout().WindowSize)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the frame's outer size " << Layout().WindowSize << "; saw "
               << (now ? now->OuterSize : TPoint{});
    }));
}

TEST_F(Start, TheFramedWindowStandsAtItsDesignPlace) {
    if (const char* why = Driver().Lacks(TAbility::PlacingItsWindow))
        GTEST_SKIP() << why;
    EXPECT_TRUE(kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        const auto place = Driver().WindowPlace();
        if (place == Layout().WindowPlace)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the frame's outer top-left at " << Layout().WindowPlace << "; saw "
               << place.value_or(TPoint{});
    }));
}

TEST_F(Start, ThePanelIsBevelledWithTheTankFacingUpAtItsPlaceAndNoShot) {
    EXPECT_TRUE(WaitForPanel(kShowDeadline, [&](const TPixels& panel) {
        if (auto bevel = kit::Bevelled(panel); !bevel)
            return Verdict(bevel);
        if (auto tank = kit::TankShown(panel, Pictures(), TToyModel::Up, {104, 48}); !tank)
            return Verdict(tank);
        if (kit::Survey(panel, kit::IsRed).Count != 0)
            return testing::AssertionFailure()
                   << "expected no shot; saw " << kit::DescribeRed(panel);
        return testing::AssertionSuccess();
    }));
}

} // namespace
