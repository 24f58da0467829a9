#include "RefusingTimers.h"

#include "Exceptions.h"
#include "HeadlessWindowSystem.h"
#include "TApplication.h"
#include "TTimer.h"

#include <gtest/gtest.h>

namespace {

struct RefusingTimers : testing::Test {
    THeadlessWindowSystem* headless = nullptr;
    TRefusingTimers windowSystem{[this] {
        auto inner = std::make_unique<THeadlessWindowSystem>();
        headless = inner.get();
        return inner;
    }()};
};

TEST_F(RefusingTimers, TheFirstTimerTicksAndEveryLaterOneIsRefused) {
    int ticks = 0;
    const auto first = windowSystem.StartTimer(10, [&] { ++ticks; });
    ASSERT_TRUE(first);
    EXPECT_FALSE(windowSystem.StartTimer(10, [] {}));
    headless->Elapse(30);
    EXPECT_EQ(ticks, 3);

    // Not even once the first has stopped, and not for the first one's own tick.
    windowSystem.StopTimer(*first);
    EXPECT_EQ(headless->RunningTimers(), 0u);
    EXPECT_FALSE(windowSystem.StartTimer(10, [&] { ++ticks; }));
    EXPECT_EQ(headless->RunningTimers(), 0u);
}

TEST_F(RefusingTimers, ASecondTimerSwitchedOnRaisesAndTheRestGoesThrough) {
    TApplication application(windowSystem, "tanktoy");
    TTimer& first = application.Create<TTimer>();
    TTimer& second = application.Create<TTimer>();
    for (TTimer* timer : {&first, &second})
        timer->SetOnTimer([](TObject*) {});
    first.SetEnabled(true);
    application.Dispatch([&] { second.SetEnabled(true); });

    EXPECT_TRUE(first.Ticking());
    EXPECT_FALSE(second.Enabled());
    // The error box and everything else reach the window system beneath.
    ASSERT_EQ(headless->Errors().size(), 1u);
    EXPECT_EQ(headless->Errors()[0].Caption, "tanktoy");
    EXPECT_EQ(headless->Errors()[0].Text, "Not enough timers available.");
    TForm& form = application.Create<TForm>(TFormDesign{});
    windowSystem.Invalidate(form, {1, 2, 3, 4});
    EXPECT_EQ(headless->Invalidated(), (std::vector<TRect>{{1, 2, 3, 4}}));
    windowSystem.Run(form);
    EXPECT_EQ(headless->ShownForm(), &form);
}

} // namespace
