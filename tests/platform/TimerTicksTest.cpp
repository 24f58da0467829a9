#include "TimerTicks.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(TimerTicks, AReportedTickReachesItsOwnTimerOnlyWhileTheTimerRuns) {
    TTimerTicks ticks;
    std::vector<int> fired;
    ticks.Add(3, [&] { fired.push_back(3); });
    ticks.Add(7, [&] { fired.push_back(7); });
    ticks.Fire(7);
    ticks.Fire(5); // never started: nothing
    EXPECT_TRUE(ticks.Remove(7));
    EXPECT_FALSE(ticks.Remove(7));
    ticks.Fire(7); // reported after it stopped
    ticks.Fire(3);
    EXPECT_EQ(fired, (std::vector<int>{7, 3}));
}

TEST(TimerTicks, ATickMayStopItsOwnTimer) {
    TTimerTicks ticks;
    int fired = 0;
    // The tick's captures outlive its removal from the table while it runs.
    const std::vector<int> captured(64, 1);
    ticks.Add(1, [&ticks, &fired, captured] {
        ticks.Remove(1);
        fired += captured.back();
    });
    ticks.Fire(1);
    ticks.Fire(1);
    EXPECT_EQ(fired, 1);
}

} // namespace
