// Drives the toy with long random runs of key-downs and clock steps and compares every step with
// a small model of the rules written here, independently of the handlers.
#include "PlayfieldFixture.h"
#include "VirtualKeys.h"

#include <array>
#include <cstdint>
#include <limits>
#include <random>

namespace {

enum Direction { None, Up, Right, Down, Left };

struct TModel {
    struct TPlace {
        std::int64_t x, y;
        bool operator==(const TPlace&) const = default;
    };
    TPlace tank{104, 48};
    // The four tank pictures' places, by the direction each shows.
    std::array<TPlace, 5> pictures{{{0, 0}, {104, 48}, {136, 48}, {168, 48}, {200, 48}}};
    Direction shown = Up;
    Direction facing = None;
    TPlace shot{160, 128};
    bool shotSeen = false;
    Direction flying = None;
    std::uint64_t flyingSince = 0;

    static std::int64_t Wrap(std::int64_t value) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    void KeyDown(Word key, std::uint64_t now) {
        for (Direction d : {Right, Down, Left})
            pictures[d] = tank;
        if (key == VK_SPACE) {
            const std::array<TPlace, 5> offsets{{{0, 0}, {12, 0}, {25, 12}, {12, 25}, {0, 12}}};
            shot = {Wrap(tank.x + offsets[shown].x), Wrap(tank.y + offsets[shown].y)};
            if (flying != shown)
                flyingSince = now;
            flying = shown;
        }
        const std::array<TPlace, 5> steps{{{0, 0}, {0, -4}, {4, 0}, {0, 4}, {-4, 0}}};
        const Direction pressed = key == VK_UP      ? Up
                                  : key == VK_RIGHT ? Right
                                  : key == VK_DOWN  ? Down
                                  : key == VK_LEFT  ? Left
                                                    : None;
        if (pressed != None) {
            tank = {Wrap(tank.x + steps[pressed].x), Wrap(tank.y + steps[pressed].y)};
            facing = pressed;
        }
        if (facing != None)
            shown = facing;
        pictures[Up] = tank;
    }

    void Millisecond(std::uint64_t now) {
        if (flying == None || now == flyingSince || (now - flyingSince) % 10 != 0)
            return;
        const std::array<TPlace, 5> steps{{{0, 0}, {0, -6}, {6, 0}, {0, 6}, {-6, 0}}};
        shot = {Wrap(shot.x + steps[flying].x), Wrap(shot.y + steps[flying].y)};
        shotSeen = true;
    }
};

void ExpectSame(const TToy& toy, const TModel& model, int step) {
    const TForm1& form = *toy.form;
    const TImage* pictures[] = {nullptr, form.gt1, form.gt2, form.gt3, form.gt4};
    for (Direction d : {Up, Right, Down, Left}) {
        const TModel::TPlace place{pictures[d]->Left(), pictures[d]->Top()};
        ASSERT_EQ(place, model.pictures[d])
            << "step " << step << ", picture " << pictures[d]->Name();
        ASSERT_EQ(pictures[d]->Visible(), d == model.shown) << "step " << step;
    }
    const TModel::TPlace shot{form.gbull->Left(), form.gbull->Top()};
    ASSERT_EQ(shot, model.shot) << "step " << step;
    ASSERT_EQ(form.gbull->Visible(), model.shotSeen) << "step " << step;
    const TTimer* timers[] = {nullptr, form.Tbgt1, form.Tbgt2, form.Tbgt3, form.Tbgt4};
    for (Direction d : {Up, Right, Down, Left})
        ASSERT_EQ(timers[d]->Enabled(), d == model.flying) << "step " << step;
}

void Play(std::uint32_t seed, std::int32_t startLeft, std::int32_t startTop) {
    TToy toy;
    TModel model;
    toy.form->gt1->SetLeft(startLeft);
    toy.form->gt1->SetTop(startTop);
    model.tank = model.pictures[Up] = {startLeft, startTop};

    std::mt19937 random(seed);
    const Word keys[] = {VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_SHIFT, 'A', VK_TAB};
    std::uniform_int_distribution<std::size_t> pickKey(0, std::size(keys) - 1);
    std::uniform_int_distribution<int> pickPause(0, 25);
    for (int step = 0; step < 20000; ++step) {
        if (random() % 2 == 0) {
            const Word key = keys[pickKey(random)];
            toy.form->DispatchKeyDown(key, {});
            model.KeyDown(key, toy.windowSystem.Now());
        } else {
            for (int ms = pickPause(random); ms > 0; --ms) {
                toy.windowSystem.Elapse(1);
                model.Millisecond(toy.windowSystem.Now());
            }
        }
        ExpectSame(toy, model, step);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(RandomPlay, MatchesTheModelFromTheStart) {
    Play(20261218, 104, 48);
}

TEST(RandomPlay, MatchesTheModelAcrossThe32BitLimits) {
    Play(7, std::numeric_limits<std::int32_t>::max() - 30,
         std::numeric_limits<std::int32_t>::min() + 30);
}

} // namespace
