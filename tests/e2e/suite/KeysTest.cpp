// Real key events reaching the toy's key handler: the arrow keys, a burst of them, a held key's
// auto-repeat, and keys that have no Windows virtual-key code.
#include "BehaviourTest.h"

#include <random>
#include <sstream>

namespace {

class Keys : public TToyTest {};

TEST_F(Keys, ArrowKeysDriveAndTurnTheTankAndItsPictureTrailsOneStepBehind) {
    const struct {
        std::vector<TKey> Keys;
        TDirection Facing;
        TPoint Picture;
    } steps[] = {
        // Facing right, the picture stays where the tank stood before the last key-down.
        {{TKey::Right, TKey::Right}, TToyModel::Right, {108, 48}},
        // Facing up, the picture is the tank itself and moves at once.
        {{TKey::Up}, TToyModel::Up, {112, 44}},
        // A new arrow key moves and turns the tank in one key-down.
        {{TKey::Left}, TToyModel::Left, {112, 44}},
        // Any key-down brings the picture onto the tank, a key the toy does not act on too.
        {{TKey::A}, TToyModel::Left, {108, 44}},
        {{TKey::Down, TKey::Down}, TToyModel::Down, {108, 48}},
        {{TKey::Shift}, TToyModel::Down, {108, 52}},
    };
    for (const auto& step : steps) {
        Tap(step.Keys);
        ASSERT_TRUE(WaitForTank(step.Facing, step.Picture));
    }
}

TEST_F(Keys, ABurstOfAThousandArrowKeysReachesTheHandlerOneByOneNoneLost) {
    // A random walk that keeps the tank on the panel, ending on a facing whose picture trails.
    std::mt19937 random(20261218);
    const TKey arrows[] = {TKey::Up, TKey::Right, TKey::Down, TKey::Left};
    const TPoint most = Layout().PanelSize - Layout().TankSize;
    TToyModel model;
    std::vector<TKey> burst;
    while (burst.size() < 1000) {
        const TKey key = arrows[random() % 4];
        TToyModel next = model;
        KeyDown(next, key);
        const bool onPanel =
            next.Tank.X >= 0 && next.Tank.Y >= 0 && next.Tank.X <= most.X && next.Tank.Y <= most.Y;
        if (!onPanel || (burst.size() == 999 && key == TKey::Up))
            continue;
        model = next;
        burst.push_back(key);
    }

    Tap(burst);
    EXPECT_TRUE(WaitForTank(model)) << "after a burst of 1000 arrow key-downs";
}

TEST_F(Keys, AHeldArrowKeyMovesTheTankOnceForEachKeyDownTheDesktopRepeats) {
    std::vector<TPoint> places;
    Driver().Hold(TKey::Right);
    const auto held = WaitForPanel(kShowDeadline, [&](const TPixels& panel) {
        const auto tank = kit::FindTank(panel, Pictures());
        if (tank && (places.empty() || places.back() != tank->Place))
            places.push_back(tank->Place);
        const auto keyDowns = Driver().KeyDownsDelivered();
        if (keyDowns.value_or(10) >= 10 && places.size() >= 4)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the held key to repeat and the tank to keep moving; saw "
               << (keyDowns ? std::to_string(*keyDowns) : "uncounted") << " key-down(s) and "
               << places.size() << " place(s) of the tank";
    });
    Driver().Release(TKey::Right);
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
    if (const auto keyDowns = Driver().KeyDownsDelivered()) {
        TToyModel model;
        for (int i = 0; i < *keyDowns; ++i)
            KeyDown(model, TKey::Right);
        EXPECT_TRUE(WaitForTank(model)) << "after " << *keyDowns << " key-downs of the held key";
    }
    ASSERT_TRUE(Settled());
    const auto released = Panel();
    ASSERT_TRUE(released);
    const auto tank = kit::FindTank(*released, Pictures());
    ASSERT_TRUE(tank) << "after the key was released";
    ASSERT_TRUE(Settled());
    const auto later = Panel();
    ASSERT_TRUE(later);
    EXPECT_TRUE(Verdict(kit::TankShown(*later, Pictures(), tank->Facing, tank->Place)))
        << "expected the tank to stay where it stood once the key was released";
}

class KeysWithoutCode : public TBehaviourTest {};

TEST_F(KeysWithoutCode, StillReachTheHandlerAndBringThePictureOntoTheTank) {
    const struct {
        TKey Key;
        const char* Name;
    } keys[] = {{TKey::F25, "F25"}, {TKey::Calculator, "XF86Calculator"}};
    const std::vector<TKey> bound{TKey::F25, TKey::Calculator};
    Driver().BindKeys(bound);
    ASSERT_NO_FATAL_FAILURE(Start());

    TToyModel model;
    for (const auto& key : keys) {
        KeyDown(model, TKey::Right);
        Tap({TKey::Right});
        ASSERT_TRUE(WaitForTank(model));
        KeyDown(model, key.Key);
        Tap({key.Key});
        EXPECT_TRUE(WaitForTank(model)) << "after the key " << key.Name;
    }
}

} // namespace
