// The Qt window system's own duties: timers from Qt, and letting go of a form's window.
#include "Exceptions.h"
#include "ShownToy.h"
#include "TTimer.h"

#include <QPointer>
#include <QThread>
#include <memory>

namespace {

TEST(QtWindowSystem, ATimerMayStopItselfFromItsOwnTick) {
    TQtWindowSystem windowSystem;
    int selfStopping = 0;
    int other = 0;
    std::optional<TTimerId> first;
    first = windowSystem.StartTimer(10, [&] {
        if (++selfStopping == 3)
            windowSystem.StopTimer(*first);
    });
    ASSERT_TRUE(first);
    ASSERT_TRUE(windowSystem.StartTimer(10, [&] { ++other; }));
    // The second timer goes on long after the first stopped itself.
    ASSERT_TRUE(WaitFor([&] { return other >= 3 + 10; }));
    EXPECT_EQ(selfStopping, 3);
}

TEST(QtWindowSystem, WhenQtGivesNoTimerSwitchingOneOnFails) {
    // Qt gives no timer to an object of a thread that cannot run one.
    TQtWindowSystem windowSystem;
    QThread elsewhere;
    windowSystem.moveToThread(&elsewhere);
    EXPECT_FALSE(windowSystem.StartTimer(10, [] {}));

    TApplication application(windowSystem, "tanktoy");
    auto& timer = application.Create<TTimer>();
    timer.SetOnTimer([](TObject*) {});
    try {
        timer.SetEnabled(true);
        ADD_FAILURE() << "the timer switched on";
    } catch (const EOutOfResources& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    EXPECT_FALSE(timer.Enabled());
}

TEST(QtWindowSystem, AFormThatIsFreedTakesItsWindowWithIt) {
    TQtWindowSystem windowSystem;
    auto application = std::make_unique<TApplication>(windowSystem, "tanktoy");
    TForm1* form = nullptr;
    application->CreateForm(form);
    const QPointer<TFormWindow> window = &windowSystem.Show(*form);
    application.reset();
    EXPECT_TRUE(window.isNull());
}

} // namespace
