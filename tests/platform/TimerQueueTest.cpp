#include "TimerQueue.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct TimerQueue : testing::Test {
    TTimerQueue queue;
    std::string ticks; // one letter per tick, by timer

    TTimerId Start(Cardinal interval, char name) {
        const auto id = queue.Start(interval, [this, name] { ticks += name; });
        EXPECT_TRUE(id);
        return id.value_or(0);
    }
    // Moves the clock on a millisecond at a time, delivering as a loop with nothing else to do.
    void Idle(int milliseconds) {
        for (int i = 0; i < milliseconds; ++i) {
            queue.Advance(1);
            queue.DeliverTicks();
        }
    }
};

TEST_F(TimerQueue, ATimerFallsDueEveryIntervalFromItsStart) {
    Start(10, 'a');
    Idle(9);
    EXPECT_EQ(ticks, "");
    Idle(1);
    EXPECT_EQ(ticks, "a");
    Idle(5);
    Start(10, 'b'); // falls due at 25, 35, ...
    Idle(25);
    EXPECT_EQ(ticks, "aababa");
}

TEST_F(TimerQueue, TicksThatFallDueWhileTheLoopIsBusyMergeIntoOne) {
    Start(10, 'a');
    Start(30, 'b');
    queue.Advance(95); // 'a' fell due nine times, 'b' three
    EXPECT_EQ(queue.DeliverTicks(), 2);
    EXPECT_EQ(queue.DeliverTicks(), 0);
    EXPECT_EQ(ticks, "ab");
    // The timers keep their pace: the next ones fall due at 100 and 120, not 105 and 125.
    Idle(5);
    EXPECT_EQ(ticks, "aba");
    Idle(20);
    EXPECT_EQ(ticks, "abaaab"); // 'a' at 110 and 120, 'b' at 120
}

TEST_F(TimerQueue, WaitingTicksAreDeliveredInTheOrderTheyFellDue) {
    Start(30, 'a'); // due at 30
    Start(20, 'b'); // due at 20
    Start(20, 'c'); // due at 20 too: the one started first goes first
    queue.Advance(35);
    queue.DeliverTicks();
    EXPECT_EQ(ticks, "bca");
}

TEST_F(TimerQueue, ATickMayStopOrRestartTimersAndAStoppedOnesTickIsDropped) {
    std::optional<TTimerId> other;
    std::optional<TTimerId> self;
    self = queue.Start(10, [&] {
        ticks += 's';
        queue.Stop(*self);
        queue.Stop(*other);                             // its tick waits, and goes with it
        other = queue.Start(10, [&] { ticks += 'o'; }); // a new one waits for its own time
    });
    other = queue.Start(10, [&] { ticks += 'x'; });
    queue.Advance(10);
    EXPECT_EQ(queue.DeliverTicks(), 1);
    EXPECT_EQ(ticks, "s");
    EXPECT_EQ(queue.Running(), 1u);
    Idle(10);
    EXPECT_EQ(ticks, "so");
    queue.Stop(12345); // unknown: let be
    EXPECT_EQ(queue.Running(), 1u);
}

TEST_F(TimerQueue, ATickThatRunsALoopOfItsOwnDoesNotGetItsWaitingTicksTwice) {
    // As a modal error box in a tick does: its loop delivers the other waiting ticks.
    Start(10, 'a');
    const auto box = queue.Start(10, [this] {
        ticks += '[';
        queue.DeliverTicks();
        ticks += ']';
    });
    ASSERT_TRUE(box);
    Start(10, 'c');
    queue.Advance(10);
    EXPECT_EQ(queue.DeliverTicks(), 2);
    EXPECT_EQ(ticks, "a[c]");
}

TEST_F(TimerQueue, AnIntervalOfZeroGetsNoTimer) {
    EXPECT_FALSE(queue.Start(0, [] {}));
    EXPECT_EQ(queue.Running(), 0u);
}

} // namespace
