#include "PlayfieldFixture.h"
#include "VirtualKeys.h"

namespace {

using ShotFlight = PlayfieldTest;

TEST_F(ShotFlight, TheFirstShotShowsAtItsFirstTickSixPixelsOn) {
    Press({VK_SPACE});
    windowSystem.Elapse(9);
    EXPECT_FALSE(form->gbull->Visible());
    EXPECT_EQ(At(form->gbull), std::pair(116, 48));
    windowSystem.Elapse(1);
    EXPECT_TRUE(form->gbull->Visible());
    EXPECT_EQ(At(form->gbull), std::pair(116, 42));
    Ticks(2);
    EXPECT_EQ(At(form->gbull), std::pair(116, 30));
}

TEST_F(ShotFlight, EachTimerMovesTheShotItsOwnWay) {
    const struct {
        std::initializer_list<Word> turn;
        std::pair<Integer, Integer> start;
        std::pair<Integer, Integer> afterTwoTicks;
    } cases[] = {
        {{VK_RIGHT, VK_RIGHT}, {137, 60}, {149, 60}},
        {{VK_DOWN}, {116, 77}, {116, 89}},
        {{VK_LEFT}, {100, 60}, {88, 60}},
        {{VK_UP}, {116, 44}, {116, 32}},
    };
    for (const auto& c : cases) {
        Press(c.turn);
        Press({VK_SPACE});
        EXPECT_EQ(At(form->gbull), c.start);
        Ticks(2);
        EXPECT_EQ(At(form->gbull), c.afterTwoTicks);
        Press({'A'}); // let the picture catch up before the next case turns
        form->gt1->SetLeft(104);
        form->gt1->SetTop(48);
    }
}

TEST_F(ShotFlight, TheShotFliesOnOutOfSightUntilTheNextPressBringsItBack) {
    Press({VK_SPACE});
    Ticks(100); // 600 pixels up, far past the panel's top edge
    EXPECT_EQ(At(form->gbull), std::pair(116, 48 - 600));
    EXPECT_TRUE(form->gbull->Visible());
    EXPECT_EQ(Running(), "Tbgt1");

    Press({VK_SPACE});
    EXPECT_EQ(At(form->gbull), std::pair(116, 48));
    EXPECT_TRUE(form->gbull->Visible()); // already seen: drawn at the start as soon as repainted
}

TEST_F(ShotFlight, FiringAgainTheSameWayDoesNotRestartTheTimer) {
    Press({VK_SPACE});
    windowSystem.Elapse(7);
    Press({VK_SPACE});
    windowSystem.Elapse(3);
    EXPECT_EQ(At(form->gbull), std::pair(116, 42));
}

TEST_F(ShotFlight, HoldingTheSpaceBarKeepsTheShotNearTheTank) {
    Press({VK_SPACE});
    for (int repeat = 0; repeat < 20; ++repeat) {
        windowSystem.Elapse(33); // auto-repeat comes about thirty times a second
        Press({VK_SPACE});
        EXPECT_EQ(At(form->gbull), std::pair(116, 48));
    }
    EXPECT_EQ(windowSystem.RunningTimers(), 1u);
}

TEST_F(ShotFlight, ATimerThatCannotStartIsReportedAndTheOldFlightGoesOn) {
    Press({VK_SPACE});
    Ticks(1);
    windowSystem.SetTimerLimit(1); // Tbgt1 holds the only timer
    Press({VK_RIGHT, VK_SPACE});

    ASSERT_EQ(windowSystem.Errors().size(), 1u);
    EXPECT_EQ(windowSystem.Errors()[0].Caption, "tanktoy");
    EXPECT_EQ(windowSystem.Errors()[0].Text, "Not enough timers available.");
    // The shot went to its new start, but the handler stopped before switching Tbgt1 off, so the
    // shot flies on upward from there. Tbgt2 reads disabled, since it does not tick.
    EXPECT_EQ(Running(), "Tbgt1");
    EXPECT_EQ(At(form->gbull), std::pair(133, 60));
    Ticks(1);
    EXPECT_EQ(At(form->gbull), std::pair(133, 54));

    // The next press in the same facing asks again.
    Press({VK_SPACE});
    EXPECT_EQ(windowSystem.Errors().size(), 2u);
    windowSystem.SetTimerLimit(2);
    Press({VK_SPACE});
    EXPECT_EQ(windowSystem.Errors().size(), 2u);
    EXPECT_EQ(Running(), "Tbgt2");
    Ticks(1);
    EXPECT_EQ(At(form->gbull), std::pair(139, 60));
}

TEST_F(ShotFlight, WhenTheVeryFirstShotCannotStartNothingFlies) {
    windowSystem.SetTimerLimit(0);
    Press({VK_SPACE});
    EXPECT_EQ(windowSystem.Errors().size(), 1u);
    Ticks(10);
    EXPECT_EQ(Running(), "");
    EXPECT_EQ(At(form->gbull), std::pair(116, 48));
    EXPECT_FALSE(form->gbull->Visible());
    // The program goes on with the next event.
    Press({VK_UP});
    EXPECT_EQ(At(form->gt1), std::pair(104, 44));
}

} // namespace
