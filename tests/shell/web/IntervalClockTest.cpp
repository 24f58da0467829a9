#include "IntervalClock.h"

#include "TimerQueue.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A timer queue moved on by the clock at each of the callbacks' real times (from a start at 0);
// returns at which callbacks (counted from 1) the timer ticked.
std::vector<int> TicksAt(const std::vector<double>& callbacks, Cardinal interval = 10) {
    TTimerQueue timers;
    std::vector<int> ticked;
    int callback = 0;
    timers.Start(interval, [&] { ticked.push_back(callback); });
    TIntervalClock clock(10);
    clock.Start(0);
    for (const double now : callbacks) {
        ++callback;
        timers.Advance(clock.Callback(now));
        timers.DeliverTicks();
    }
    return ticked;
}

TEST(IntervalClock, EachCallbackMovesOnOnePeriodUnlessTheCallbacksFellBehind) {
    TIntervalClock clock(10);
    clock.Start(1000);
    const struct {
        double now;
        std::uint64_t moved;
    } steps[] = {
        {1010.3, 10}, {1019.6, 10}, // the real clock reads a little early: still one period
        {1030.0, 10}, {1075.5, 45}, // 35 ms late: caught up at once
        {1080.0, 10},               // ahead of the real clock since, it keeps the beat
        {1090.0, 10}, {1200.9, 105},
    };
    for (const auto& step : steps)
        EXPECT_EQ(clock.Callback(step.now), step.moved) << step.now;
}

TEST(IntervalClock, ATimerOnTheBeatTicksAtEveryCallbackHoweverTheClockJitters) {
    std::vector<double> callbacks;
    std::vector<int> every;
    const double jitter[] = {-0.4, 0.4, 0, 0.9, -0.05};
    for (int i = 1; i <= 100; ++i) {
        callbacks.push_back(10.0 * i + jitter[i % 5]);
        every.push_back(i);
    }
    EXPECT_EQ(TicksAt(callbacks), every);
}

TEST(IntervalClock, LateCallbacksGetOneTickEachNeverABurst) {
    // The page was busy from 30 to 95 ms: the ticks that fell due meanwhile merge into one.
    EXPECT_EQ(TicksAt({10, 20, 30, 95, 100, 110, 120}), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // A tab in the background gets a callback a second at best.
    EXPECT_EQ(TicksAt({1000, 2000, 2010}), (std::vector<int>{1, 2, 3}));
}

TEST(IntervalClock, ASlowerTimerTicksAtTheFirstCallbackAtOrAfterItFallsDue) {
    std::vector<double> callbacks;
    for (int i = 1; i <= 10; ++i)
        callbacks.push_back(10.0 * i);
    EXPECT_EQ(TicksAt(callbacks, 25), (std::vector<int>{3, 5, 8, 10}));
}

} // namespace
