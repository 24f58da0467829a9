#include "Exceptions.h"
#include "HeadlessWindowSystem.h"
#include "TApplication.h"
#include "TTimer.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

class TimerTest : public testing::Test {
protected:
    THeadlessWindowSystem windowSystem;
    TApplication application{windowSystem, "tanktoy"};
    TTimer& timer = application.Create<TTimer>();
    int ticks = 0;

    void SetUp() override {
        timer.SetInterval(1);
        timer.SetOnTimer([this](TObject*) { ++ticks; });
    }
};

TEST_F(TimerTest, TicksEveryTenMillisecondsAtTheLeast) {
    timer.SetEnabled(true);
    windowSystem.Elapse(9);
    EXPECT_EQ(ticks, 0);
    windowSystem.Elapse(1);
    EXPECT_EQ(ticks, 1);
    windowSystem.Elapse(100);
    EXPECT_EQ(ticks, 11);

    timer.SetInterval(25); // above the floor, the interval holds
    windowSystem.Elapse(100);
    EXPECT_EQ(ticks, 15);
}

TEST_F(TimerTest, EnablingARunningTimerDoesNotRestartIt) {
    timer.SetEnabled(true);
    windowSystem.Elapse(7);
    timer.SetEnabled(true);
    windowSystem.Elapse(3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, DisablingStopsTheTicks) {
    timer.SetEnabled(true);
    windowSystem.Elapse(30);
    timer.SetEnabled(false);
    windowSystem.Elapse(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(windowSystem.RunningTimers(), 0u);
}

TEST_F(TimerTest, TicksOnlyWithAnIntervalAndAHandler) {
    timer.SetInterval(0);
    timer.SetEnabled(true);
    windowSystem.Elapse(100);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(windowSystem.RunningTimers(), 0u);

    timer.SetOnTimer(nullptr);
    timer.SetInterval(10);
    windowSystem.Elapse(100);
    EXPECT_FALSE(timer.Ticking());

    timer.SetOnTimer([this](TObject*) { ++ticks; });
    windowSystem.Elapse(20);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, TicksThatFallDueWhileTheLoopIsBusyMerge) {
    TTimer& other = application.Create<TTimer>();
    std::vector<char> order;
    timer.SetInterval(30);
    timer.SetOnTimer([&](TObject*) { order.push_back('a'); });
    other.SetInterval(10);
    other.SetOnTimer([&](TObject*) { order.push_back('b'); });
    timer.SetEnabled(true);
    other.SetEnabled(true);

    windowSystem.Advance(95); // 'b' fell due nine times, 'a' three
    EXPECT_EQ(windowSystem.DeliverTicks(), 2);
    EXPECT_EQ(order, (std::vector<char>{'b', 'a'})); // in the order they first fell due
    EXPECT_EQ(windowSystem.DeliverTicks(), 0);

    windowSystem.Elapse(5); // the next ones keep their pace
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(TimerTest, ARefusedStartRaisesAndLeavesTheTimerDisabled) {
    windowSystem.SetTimerLimit(0);
    try {
        timer.SetEnabled(true);
        FAIL() << "the start should have failed";
    } catch (const EOutOfResources& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(timer.Ticking());

    // Because it reads disabled, the next switch-on asks again, and succeeds once a timer is free.
    windowSystem.SetTimerLimit(1);
    timer.SetEnabled(true);
    windowSystem.Elapse(10);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, AnErrorInTheHandlerIsReportedAndTheTimerGoesOn) {
    timer.SetOnTimer([this](TObject*) {
        ++ticks;
        throw Exception("The shot jammed");
    });
    timer.SetEnabled(true);
    windowSystem.Elapse(20);
    EXPECT_EQ(ticks, 2);
    ASSERT_EQ(windowSystem.Errors().size(), 2u);
    EXPECT_EQ(windowSystem.Errors()[0].Caption, "tanktoy");
    EXPECT_EQ(windowSystem.Errors()[0].Text, "The shot jammed.");
}

TEST(TimerLifetime, FreeingTheApplicationStopsItsRunningTimers) {
    THeadlessWindowSystem windowSystem;
    std::optional<TApplication> application(std::in_place, windowSystem, "toy");
    TTimer& running = application->Create<TTimer>();
    running.SetOnTimer([](TObject*) {});
    running.SetEnabled(true);
    EXPECT_EQ(windowSystem.RunningTimers(), 1u);
    application.reset();
    EXPECT_EQ(windowSystem.RunningTimers(), 0u);
}

} // namespace
