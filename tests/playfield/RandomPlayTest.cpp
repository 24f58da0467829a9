// Drives the toy with long random runs of key-downs and clock steps and compares every step with
// the model of its rules, which is written independently of the handlers.
#include "Toy.h"
#include "ToyModel.h"
#include "VirtualKeys.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <span>

namespace {

using enum TToyModel::TDirection;
using TPlace = TToyModel::TPlace;
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

TPlace PlaceOf(const TImage* picture) {
    return {picture->Left(), picture->Top()};
}

// Stops at the first difference, naming the step.
void ExpectSame(const TToy& toy, const TToyModel& model, long step) {
    const TForm1& form = *toy.form;
    const TImage* pictures[] = {nullptr, form.gt1, form.gt2, form.gt3, form.gt4};
    const TTimer* timers[] = {nullptr, form.Tbgt1, form.Tbgt2, form.Tbgt3, form.Tbgt4};
    for (auto d : {Up, Right, Down, Left}) {
        ASSERT_EQ(PlaceOf(pictures[d]), model.Pictures[d])
            << "step " << step << ", picture " << pictures[d]->Name();
        ASSERT_EQ(pictures[d]->Visible(), d == model.Shown) << "step " << step;
        ASSERT_EQ(timers[d]->Enabled(), d == model.Flying) << "step " << step;
    }
    ASSERT_EQ(PlaceOf(form.gbull), model.Shot) << "step " << step;
    ASSERT_EQ(form.gbull->Visible(), model.ShotSeen) << "step " << step;
}

// One toy and its model, moved on together.
struct TTwins {
    TToy Toy;
    TToyModel Model;

    void KeyDown(Word key, TShiftState shift = {}) {
        Toy.form->DispatchKeyDown(key, shift);
        Model.KeyDown(key);
    }
    // A millisecond at a time, every tick delivered as it falls due.
    void Elapse(int milliseconds) {
        for (; milliseconds > 0; --milliseconds) {
            Toy.windowSystem.Advance(1);
            Toy.windowSystem.DeliverTicks();
            Model.Advance(1);
            Model.DeliverTicks();
        }
    }
    // The loop was busy for a while: the ticks that fell due meanwhile are merged into one.
    void Stall(int milliseconds) {
        Toy.windowSystem.Advance(static_cast<std::uint64_t>(milliseconds));
        Model.Advance(static_cast<std::uint64_t>(milliseconds));
        Toy.windowSystem.DeliverTicks();
        Model.DeliverTicks();
    }
    void PlaceTank(TPlace place) {
        Toy.form->gt1->SetLeft(static_cast<Integer>(place.X));
        Toy.form->gt1->SetTop(static_cast<Integer>(place.Y));
        Model.PlaceTank(place);
    }
    void PlaceShot(TPlace place) {
        Toy.form->gbull->SetLeft(static_cast<Integer>(place.X));
        Toy.form->gbull->SetTop(static_cast<Integer>(place.Y));
        Model.Shot = place;
    }
};

void Play(std::uint32_t seed, TPlace start) {
    TTwins twins;
    twins.PlaceTank(start);
    std::mt19937 random(seed);
    const Word keys[] = {VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_SHIFT, 'A', VK_TAB};
    std::uniform_int_distribution<std::size_t> pickKey(0, std::size(keys) - 1);
    std::uniform_int_distribution<int> pickPause(0, 25);
    for (long step = 0; step < 20000; ++step) {
        if (random() % 2 == 0)
            twins.KeyDown(keys[pickKey(random)]);
        else
            twins.Elapse(pickPause(random));
        ExpectSame(twins.Toy, twins.Model, step);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(RandomPlay, MatchesTheModelFromTheStart) {
    Play(20261218, {104, 48});
}

TEST(RandomPlay, MatchesTheModelAcrossThe32BitLimits) {
    Play(7, {kMost - 30, kLeast + 30});
}

// A million events of every kind the toy can meet: the five keys and others, with modifiers
// held, bursts of auto-repeats, ticks delivered at once or merged behind a busy loop, and the
// tank and the shot put near the 32-bit limits.
TEST(RandomPlay, SoakOfAMillionEvents) {
    TTwins twins;
    std::mt19937 random(4242);
    const Word keys[] = {VK_SPACE,   VK_LEFT,           VK_UP, VK_RIGHT, VK_DOWN, VK_SHIFT,
                         VK_CONTROL, VK_MENU,           'A',   '0',      VK_TAB,  VK_F1 + 9,
                         VK_RETURN,  VK_NO_WINDOWS_CODE};
    const TShiftState shifts[] = {{},
                                  {TShiftKey::ssShift},
                                  {TShiftKey::ssAlt},
                                  {TShiftKey::ssCtrl},
                                  {TShiftKey::ssShift, TShiftKey::ssAlt, TShiftKey::ssCtrl}};
    const std::int64_t nearLimits[] = {kMost - 2, kMost - 40, kLeast + 2, kLeast + 40, -20, 500};
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    constexpr long kEvents = 1'000'000;
    for (long event = 0; event < kEvents;) {
        switch (random() % 16) {
        case 0: // an arrow or the space bar held down
            for (int repeat = 2 + static_cast<int>(random() % 40); repeat > 0; --repeat, ++event)
                twins.KeyDown(pick(std::span(keys, 5)));
            break;
        case 1:
            twins.Stall(static_cast<int>(random() % 200));
            ++event;
            break;
        case 2:
            if (random() % 8 == 0) {
                twins.PlaceTank({pick(nearLimits), pick(nearLimits)});
                twins.PlaceShot({pick(nearLimits), pick(nearLimits)});
            }
            ++event;
            break;
        case 3:
        case 4:
        case 5:
            twins.Elapse(static_cast<int>(random() % 30));
            ++event;
            break;
        default:
            twins.KeyDown(pick(keys), pick(shifts));
            ++event;
            break;
        }
        ExpectSame(twins.Toy, twins.Model, event);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace
