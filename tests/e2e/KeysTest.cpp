// Real key events reaching the toy's key handler: the arrow keys, a burst of them, a held key's
// auto-repeat, and keys that have no Windows virtual-key code.
#include "DesktopTest.h"
#include "KeyWatch.h"
#include "PanelView.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <random>
#include <set>
#include <sstream>

namespace {

class Keys : public TToyTest {};

TEST_F(Keys, ArrowKeysDriveAndTurnTheTankAndItsPictureTrailsOneStepBehind) {
    const struct {
        std::vector<TKeySym> Keys;
        TDirection Facing;
        TPoint Picture;
    } steps[] = {
        // Facing right, the picture stays where the tank stood before the last key-down.
        {{XK_Right, XK_Right}, TToyModel::Right, {108, 48}},
        // Facing up, the picture is the tank itself and moves at once.
        {{XK_Up}, TToyModel::Up, {112, 44}},
        // A new arrow key moves and turns the tank in one key-down.
        {{XK_Left}, TToyModel::Left, {112, 44}},
        // Any key-down brings the picture onto the tank, a key the toy does not act on too.
        {{XK_a}, TToyModel::Left, {108, 44}},
        {{XK_Down, XK_Down}, TToyModel::Down, {108, 48}},
        {{XK_Shift_L}, TToyModel::Down, {108, 52}},
    };
    for (const auto& step : steps) {
        Keyboard().Tap(step.Keys);
        ASSERT_TRUE(Toy().WaitForTank(step.Facing, step.Picture));
    }
}

TEST_F(Keys, ABurstOfAThousandArrowKeysReachesTheHandlerOneByOneNoneLost) {
    // A random walk that keeps the tank on the panel, ending on a facing whose picture trails.
    std::mt19937 random(20261218);
    const TKeySym arrows[] = {XK_Up, XK_Right, XK_Down, XK_Left};
    TToyModel model;
    std::vector<TKeySym> burst;
    while (burst.size() < 1000) {
        const TKeySym key = arrows[random() % 4];
        TToyModel next = model;
        KeyDown(next, key);
        const bool onPanel =
            next.Tank.X >= 0 && next.Tank.Y >= 0 &&
            next.Tank.X <= Toy().Layout().PanelSize.X - Toy().Layout().TankSize.X &&
            next.Tank.Y <= Toy().Layout().PanelSize.Y - Toy().Layout().TankSize.X;
        if (!onPanel || (burst.size() == 999 && key == XK_Up))
            continue;
        model = next;
        burst.push_back(key);
    }

    Keyboard().Tap(burst);
    EXPECT_TRUE(Toy().WaitForTank(model)) << "after 1000 arrow key-downs sent at once";
}

TEST_F(Keys, AHeldArrowKeyMovesTheTankOnceForEachKeyDownTheServerRepeats) {
    // The key-downs the server sends the toy's window, counted by a second listener.
    TKeyWatch watch(Desktop().Display(), Toy().FormWindow(), Keyboard().CodeOf(XK_Right));
    Keyboard().AutoRepeat(200ms, 30ms);

    std::vector<TPoint> places;
    Keyboard().Down(XK_Right);
    const auto held = Toy().WaitFor(kShowDeadline, [&](const TPixels& panel) {
        const auto tank = FindTank(panel, Toy().Pictures());
        if (tank && (places.empty() || places.back() != tank->Place))
            places.push_back(tank->Place);
        if (watch.KeyDowns() >= 10 && places.size() >= 4)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "expected the held key to repeat and the tank to "
                                              "keep moving; saw "
                                           << watch.KeyDowns() << " key-down(s) and "
                                           << places.size() << " place(s) of the tank";
    });
    Keyboard().Up(XK_Right);
    ASSERT_TRUE(held);

    // Every place seen while the key was held lay on the tank's row, 4-pixel steps further on.
    std::ostringstream seen;
    for (const TPoint& place : places)
        seen << ' ' << place;
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].Y, 48) << "places seen:" << seen.str();
        EXPECT_EQ((places[i].X - 104) % 4, 0) << "places seen:" << seen.str();
        if (i > 0) {
            EXPECT_GT(places[i].X, places[i - 1].X) << "places seen:" << seen.str();
        }
    }

    // Once released, the tank stands one step per key-down further on, and stays there.
    const int keyDowns = watch.KeyDowns();
    TToyModel model;
    for (int i = 0; i < keyDowns; ++i)
        KeyDown(model, XK_Right);
    EXPECT_TRUE(Toy().WaitForTank(model)) << "after " << keyDowns << " key-downs of the held key";
    ASSERT_TRUE(Toy().Repainted());
    const auto panel = Toy().Panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Verdict(TankShown(*panel, Toy().Pictures(), model.Shown, PicturePlace(model))))
        << "after the key was released";
}

class KeysWithoutCode : public TDesktopTest {};

TEST_F(KeysWithoutCode, StillReachTheHandlerAndBringThePictureOntoTheTank) {
    // Keys that Qt knows and Windows has no virtual-key code for.
    const struct {
        TKeySym Key;
        const char* Name;
    } keys[] = {{XK_F25, "F25"}, {XF86XK_Calculator, "XF86Calculator"}};
    for (const auto& key : keys)
        Desktop().BindKey(key.Key);
    ASSERT_NO_FATAL_FAILURE(StartToy());

    TToyModel model;
    for (const auto& key : keys) {
        KeyDown(model, XK_Right);
        Keyboard().Tap({XK_Right});
        ASSERT_TRUE(Toy().WaitForTank(model));
        KeyDown(model, key.Key);
        Keyboard().Tap({key.Key});
        EXPECT_TRUE(Toy().WaitForTank(model)) << "after the key " << key.Name;
    }
}

} // namespace
