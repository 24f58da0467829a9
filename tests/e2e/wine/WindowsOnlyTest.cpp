// What only Windows has, under Wine: the show command of the start-up information, the keyboard on
// the window as it opens, the system's own handling of Alt+Space, Alt+F4 and F10 when no window
// manager takes them first, and the window doubled pixel for pixel at 192 dots per inch.
#include "BehaviourTest.h"
#include "VirtualKeys.h"
#include "WineDriver.h"

#include <X11/keysym.h>

namespace {

class WindowsOnly : public TBehaviourTest {
protected:
    // This suite's MakeDriver (WineSuiteMain.cpp) makes a TWineDriver.
    TWineDriver& Wine() { return static_cast<TWineDriver&>(Driver()); }
    testing::AssertionResult WaitForWindows(const std::function<bool(const TWindowsWindow&)>& check,
                                            const std::string& expected) {
        std::string seen = "no window";
        return kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
            if (const auto window = Wine().WindowsWindow()) {
                if (check(*window))
                    return testing::AssertionSuccess();
                seen = "shown " + window->Shown + ", size " + std::to_string(window->Size.X) +
                       " x " + std::to_string(window->Size.Y) +
                       (window->MenuOpen ? ", a menu open" : ", no menu open");
            }
            return testing::AssertionFailure() << "expected " << expected << "; saw " << seen;
        });
    }
};

struct TShowCase {
    const char* Name;
    int Requested;
    const char* Shown;
};

void PrintTo(const TShowCase& show, std::ostream* out) {
    *out << show.Name;
}

// `wine start /min` asks for 2 (minimised and active), which opens the window normally.
const TShowCase kShowCases[] = {
    {"Normal1", 1, "normal"},
    {"MinimisedActive2", 2, "normal"},
    {"Maximised3", 3, "maximised"},
    {"MinimisedWithoutActivation7", 7, "minimised"},
};

class ShowCommand : public WindowsOnly, public testing::WithParamInterface<TShowCase> {};

TEST_P(ShowCommand, OpensTheWindowMaximisedFor3MinimisedWithoutTheKeyboardFor7NormalOtherwise) {
    const std::string shown = GetParam().Shown;
    Wine().SetShowCommand(GetParam().Requested);
    ASSERT_TRUE(
        Verdict(Wine().Launch({.Program = SuiteSetting("toy"), .Arguments = {}, .CopyNamed = {}})));
    EXPECT_TRUE(WaitForWindows([&](const TWindowsWindow& window) { return window.Shown == shown; },
                               "the window shown " + shown));
    EXPECT_TRUE(kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        const bool maximised = Wine().ScreenShowsMaximised();
        const bool iconified = Wine().ScreenShowsIconified();
        if (maximised == (shown == "maximised") && iconified == (shown == "minimised"))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the screen to show the window " << shown << "; it shows it"
               << (maximised ? " maximised" : "") << (iconified ? " iconified" : "");
    }));
    if (shown == "minimised") {
        EXPECT_FALSE(Wine().HasKeyboard()) << "expected the window opened without the keyboard";
    } else {
        EXPECT_TRUE(Verdict(Wine().FocusToy()));
        TToyModel model;
        KeyDown(model, TKey::Down);
        Tap({TKey::Down});
        EXPECT_TRUE(WaitForTank(model)) << "after a Down arrow";
    }
}

INSTANTIATE_TEST_SUITE_P(Requested, ShowCommand, testing::ValuesIn(kShowCases),
                         [](const testing::TestParamInfo<TShowCase>& info) {
                             return std::string(info.param.Name);
                         });

// The window opens with the keyboard, as a program's main window does on Windows: the first
// key-down reaches the toy with nothing asked of the window manager, no click and no activation
// (which the suite's start asks for).
TEST_F(WindowsOnly, TheFirstKeyDownAfterStartReachesTheToyWithNoClick) {
    ASSERT_TRUE(
        Verdict(Wine().Launch({.Program = SuiteSetting("toy"), .Arguments = {}, .CopyNamed = {}})));
    ASSERT_TRUE(kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        if (Wine().HasKeyboard())
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the window to get the keyboard as it opens; "
               << Wine().KeyboardHolders();
    }));
    TToyModel model;
    KeyDown(model, TKey::Down);
    Tap({TKey::Down});
    EXPECT_TRUE(WaitForTank(model)) << "after the first key-down, a Down arrow";
}

// With no window manager's binding in the way, the keys reach the window, and after the handler
// the system's own handling follows.
class SystemKeys : public WindowsOnly {
protected:
    void SetUp() override {
        WindowsOnly::SetUp();
        ASSERT_TRUE(Verdict(Wine().ReleaseWindowManagerKeys()));
        ASSERT_NO_FATAL_FAILURE(Start());
    }
};

TEST_F(SystemKeys, AltSpaceFiresTheShotAndThenOpensTheWindowMenu) {
    TToyModel model;
    KeyDown(model, TKey::Right);
    Tap({TKey::Right});
    ASSERT_TRUE(WaitForTank(model));
    KeyDown(model, TKey::Alt);
    const TPoint start = ShotStart(model);
    Chord({TKey::Alt, TKey::Space});
    EXPECT_TRUE(WaitForPanel(kShowDeadline, [&](const TPixels& panel) -> testing::AssertionResult {
        const auto shot = kit::FindShot(panel, Pictures());
        if (shot && shot->Y == start.Y && shot->X > start.X)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "expected the shot flying right from " << start
                                           << "; saw " << kit::DescribeRed(panel);
    }));
    EXPECT_TRUE(WaitForWindows([](const TWindowsWindow& window) { return window.MenuOpen; },
                               "the window menu open"));
}

TEST_F(SystemKeys, AltF4ClosesTheWindowThroughTheSystemAndTheProgramEndsWithStatus0) {
    Chord({TKey::Alt, TKey::F4});
    const auto exit = WaitForExit("Alt+F4 reached the window itself");
    ASSERT_TRUE(exit);
    EXPECT_TRUE(exit->Succeeded()) << Process().Describe();
}

TEST_F(SystemKeys, F10ReachesTheHandler) {
    TToyModel model;
    KeyDown(model, TKey::Right);
    Tap({TKey::Right});
    ASSERT_TRUE(WaitForTank(model));
    // The facing's picture still stands where the tank was; any key-down brings it onto the tank.
    model.KeyDown(VK_F1 + 9);
    Wine().TapKeySym(XK_F10);
    EXPECT_TRUE(WaitForTank(model)) << "after F10";
}

TEST_F(WindowsOnly, At192DotsPerInchTheWindowAndThePicturesAreDoubledPixelForPixel) {
    Wine().SetLogPixels(192);
    // Not the suite's start, which waits for the window's outer size at 96 dots per inch.
    ASSERT_TRUE(
        Verdict(Wine().Launch({.Program = SuiteSetting("toy"), .Arguments = {}, .CopyNamed = {}})));
    // The test's screen, 1280 pixels wide, is too narrow for the doubled width, which the
    // window manager cuts to the screen: the height tells.
    const int doubledHeight = 2 * Layout().WindowSize.Y;
    EXPECT_TRUE(
        WaitForWindows([&](const TWindowsWindow& window) { return window.Size.Y == doubledHeight; },
                       "the outer height doubled, " + std::to_string(doubledHeight)));
    const TPoint place{2 * Layout().PanelPlace.X, 2 * Layout().PanelPlace.Y};
    const TPoint size{2 * Layout().PanelSize.X, 2 * Layout().PanelSize.Y};
    EXPECT_TRUE(kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        const auto part = Driver().ClientPart(place, size);
        if (!part)
            return testing::AssertionFailure() << "expected the doubled panel on the screen";
        // Each pixel of the panel is a square of four on the screen.
        std::vector<std::uint32_t> halved;
        for (int y = 0; y < size.Y; y += 2)
            for (int x = 0; x < size.X; x += 2) {
                const kit::TRgb pixel = part->At(x, y);
                if (part->At(x + 1, y) != pixel || part->At(x, y + 1) != pixel ||
                    part->At(x + 1, y + 1) != pixel)
                    return testing::AssertionFailure()
                           << "expected a square of four alike at " << TPoint{x, y};
                halved.push_back(pixel.Word());
            }
        const TPixels panel(Layout().PanelSize.X, Layout().PanelSize.Y, std::move(halved));
        if (auto bevel = kit::Bevelled(panel); !bevel)
            return Verdict(bevel);
        return Verdict(kit::TankShown(panel, Pictures(), TToyModel::Up, {104, 48}));
    }));
}

} // namespace
