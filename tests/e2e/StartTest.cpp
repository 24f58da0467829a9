// The toy's window as it opens on a desktop: its name, class and place, the panel and the tank.
#include "DesktopTest.h"
#include "PanelView.h"

namespace {

class Start : public TToyTest {};

TEST_F(Start, OneWindowNamedForm1OfTheToysClassStandsFramedAtItsDesignPlaceAndSize) {
    const std::vector<TWindowId> windows = Toy().Windows();
    ASSERT_EQ(windows.size(), 1u) << "expected the toy's process to have one window";
    EXPECT_EQ(Desktop().Display().Text(windows[0], "_NET_WM_NAME"), "Form1");
    // Instance and class, from the executable's name.
    EXPECT_EQ(Desktop().Display().Text(windows[0], "WM_CLASS"),
              std::string("tanktoy\0tanktoy\0", 16));

    // The window is fitted to its frame once the frame is known, so this is waited for.
    EXPECT_TRUE(WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        const auto frame = Toy().Frame();
        if (frame && frame->Place == Toy().Layout().WindowPlace &&
            frame->Size == Toy().Layout().WindowSize)
            return testing::AssertionSuccess();
        auto failure = testing::AssertionFailure()
                       << "expected the frame's outer top-left at " << Toy().Layout().WindowPlace
                       << " and its outer size " << Toy().Layout().WindowSize << "; saw ";
        if (!frame)
            return failure << "no frame";
        return failure << frame->Place << " and " << frame->Size;
    }));
}

TEST_F(Start, ThePanelIsBevelledWithTheTankFacingUpAtItsPlaceAndNoShot) {
    EXPECT_TRUE(Toy().WaitFor(kShowDeadline, [&](const TPixels& panel) {
        if (auto bevel = Bevelled(panel); !bevel)
            return Verdict(bevel);
        if (auto tank = TankShown(panel, Toy().Pictures(), TToyModel::Up, {104, 48}); !tank)
            return Verdict(tank);
        if (Survey(panel, IsRed).Count != 0)
            return testing::AssertionFailure() << "expected no shot; saw " << DescribeRed(panel);
        return testing::AssertionSuccess();
    }));
}

} // namespace
