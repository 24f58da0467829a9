#include "PlayfieldFixture.h"
#include "VirtualKeys.h"

#include <limits>
#include <vector>

namespace {

using Keyboard = PlayfieldTest;

constexpr Word kShift = VK_SHIFT;
constexpr Word kLetterA = 'A';

TEST(KeySequences, MoveTurnAndFire) {
    using Place = std::pair<Integer, Integer>;
    const struct {
        std::vector<Word> keys;
        TShiftState shift;
        Place tank;        // gt1, the tank's position
        const char* shown; // the tank picture on screen
        Place shownAt;
        Place shot;
        const char* running; // the shot timers enabled
    } cases[] = {
        // Before any arrow key the tank faces up, and the space bar fires up.
        {{VK_SPACE}, {}, {104, 48}, "gt1", {104, 48}, {116, 48}, "Tbgt1"},
        {{VK_UP}, {}, {104, 44}, "gt1", {104, 44}, {160, 128}, ""},
        // Facing right, down or left, the picture shown trails the tank by one step...
        {{VK_RIGHT}, {}, {108, 48}, "gt2", {104, 48}, {160, 128}, ""},
        // ...until the next key-down of any key, even one that does nothing.
        {{VK_RIGHT, kLetterA}, {}, {108, 48}, "gt2", {108, 48}, {160, 128}, ""},
        {{VK_RIGHT, VK_RIGHT}, {}, {112, 48}, "gt2", {108, 48}, {160, 128}, ""},
        {{VK_RIGHT, VK_RIGHT, VK_SPACE}, {}, {112, 48}, "gt2", {112, 48}, {137, 60}, "Tbgt2"},
        {{VK_DOWN, VK_SPACE}, {}, {104, 52}, "gt3", {104, 52}, {116, 77}, "Tbgt3"},
        {{VK_LEFT, VK_SPACE}, {}, {100, 48}, "gt4", {100, 48}, {100, 60}, "Tbgt4"},
        // A new arrow key turns and moves in the same event.
        {{VK_UP, VK_LEFT}, {}, {100, 44}, "gt4", {104, 44}, {160, 128}, ""},
        {{VK_LEFT, VK_UP}, {}, {100, 44}, "gt1", {100, 44}, {160, 128}, ""},
        // Firing in another direction switches to that direction's timer alone.
        {{VK_SPACE, VK_RIGHT, VK_SPACE}, {}, {108, 48}, "gt2", {108, 48}, {133, 60}, "Tbgt2"},
        {{VK_LEFT, VK_SPACE, VK_DOWN, VK_SPACE},
         {},
         {100, 52},
         "gt3",
         {100, 52},
         {112, 77},
         "Tbgt3"},
        // Modifier keys change nothing: alone they only align, with an arrow they are ignored.
        {{kShift}, {TShiftKey::ssShift}, {104, 48}, "gt1", {104, 48}, {160, 128}, ""},
        {{VK_RIGHT}, {TShiftKey::ssAlt}, {108, 48}, "gt2", {104, 48}, {160, 128}, ""},
        {{VK_SPACE},
         {TShiftKey::ssAlt, TShiftKey::ssCtrl},
         {104, 48},
         "gt1",
         {104, 48},
         {116, 48},
         "Tbgt1"},
        // No bounds: the tank drives off the playfield and back.
        {std::vector<Word>(30, VK_UP), {}, {104, -72}, "gt1", {104, -72}, {160, 128}, ""},
    };
    for (const auto& c : cases) {
        TToy toy;
        SCOPED_TRACE(testing::Message() << "case with " << c.keys.size() << " keys, first "
                                        << c.keys.front() << ", last " << c.keys.back());
        for (Word key : c.keys)
            toy.form->DispatchKeyDown(key, c.shift);

        EXPECT_EQ(toy.At(toy.form->gt1), c.tank);
        ASSERT_EQ(toy.Shown(), c.shown);
        EXPECT_EQ(toy.At(toy.ShownPicture()), c.shownAt);
        EXPECT_EQ(toy.At(toy.form->gbull), c.shot);
        EXPECT_FALSE(toy.form->gbull->Visible()); // the shot shows at its first tick
        EXPECT_EQ(toy.Running(), c.running);
    }
}

TEST_F(Keyboard, TheFirstKeyDownAlignsTheOtherPicturesWithTheTank) {
    Press({kLetterA});
    for (const TImage* picture : {form->gt2, form->gt3, form->gt4})
        EXPECT_EQ(At(picture), std::pair(104, 48)) << picture->Name();
    EXPECT_EQ(Shown(), "gt1");
}

TEST_F(Keyboard, TheHandlerLeavesTheKeyUnconsumed) {
    Word key = VK_SPACE;
    form->OnKeyDown()(form, key, {});
    EXPECT_EQ(key, VK_SPACE);
}

TEST_F(Keyboard, PositionsWrapAroundAtThe32BitLimits) {
    constexpr Integer max = std::numeric_limits<Integer>::max();
    constexpr Integer min = std::numeric_limits<Integer>::min();
    const struct {
        Integer left, top;
        Word key;
        std::pair<Integer, Integer> tank;
    } cases[] = {
        {max - 1, 0, VK_RIGHT, {min + 2, 0}},
        {min + 1, 0, VK_LEFT, {max - 2, 0}},
        {0, min, VK_UP, {0, max - 3}},
        {0, max, VK_DOWN, {0, min + 3}},
    };
    for (const auto& c : cases) {
        form->gt1->SetLeft(c.left);
        form->gt1->SetTop(c.top);
        Press({c.key});
        EXPECT_EQ(At(form->gt1), c.tank) << "key " << c.key;
    }

    // The shot's offsets and its flight wrap the same way.
    Press({VK_RIGHT});
    form->gt1->SetLeft(max - 20);
    Press({VK_SPACE}); // from a tank facing right: 25 to the right
    EXPECT_EQ(form->gbull->Left(), min + 4);
    Ticks(1);
    EXPECT_EQ(form->gbull->Left(), min + 10);
}

} // namespace
