// Ten thousand key-downs posted to the real window at once, while a shot flies and its ticks
// merge behind them: every one reaches the handler, in the order posted.
#include "ShownToy.h"
#include "ToyModel.h"
#include "VirtualKeys.h"

#include <QKeyEvent>
#include <random>

namespace {

using enum TToyModel::TDirection;

class KeyFlood : public testing::Test, protected TShownToy {};

TEST_F(KeyFlood, EveryKeyPostedAtOnceReachesTheHandlerInOrder) {
    const struct {
        Qt::Key qt;
        Word code;
    } keys[] = {{Qt::Key_Left, VK_LEFT},   {Qt::Key_Up, VK_UP},
                {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN},
                {Qt::Key_Space, VK_SPACE}, {Qt::Key_A, 'A'},
                {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Launch0, VK_NO_WINDOWS_CODE}};
    TToyModel model;
    std::mt19937 random(10000);
    TToyModel::TPlace lastShotStart{};
    for (int i = 0; i < 10000; ++i) {
        const auto& key = keys[random() % std::size(keys)];
        const bool repeat = random() % 4 == 0;
        // Qt takes the posted event over and frees it once it is delivered.
        QCoreApplication::postEvent(
            window, new QKeyEvent(QEvent::KeyPress, key.qt, Qt::NoModifier, QString(), repeat));
        model.KeyDown(key.code);
        if (key.code == VK_SPACE)
            lastShotStart = model.Shot;
    }
    // The last event makes sure that a shot flies.
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}));
    model.KeyDown(VK_SPACE);
    lastShotStart = model.Shot;

    const TImage* pictures[] = {nullptr, form->gt1, form->gt2, form->gt3, form->gt4};
    const auto allHandled = [&] {
        for (auto d : {Up, Right, Down, Left})
            if (TToyModel::TPlace{pictures[d]->Left(), pictures[d]->Top()} != model.Pictures[d] ||
                pictures[d]->Visible() != (d == model.Shown))
                return false;
        return true;
    };
    ASSERT_TRUE(WaitFor(allHandled, 60000))
        << "the tank is at (" << form->gt1->Left() << ", " << form->gt1->Top()
        << "), the model's at (" << model.Tank.X << ", " << model.Tank.Y << ")";

    // The shot flies from where the last press put it, a whole number of steps on.
    const auto shotAt = [&] { return TToyModel::TPlace{form->gbull->Left(), form->gbull->Top()}; };
    ASSERT_TRUE(WaitFor([&] { return form->gbull->Visible() && shotAt() != lastShotStart; }));
    const TToyModel::TPlace shot = shotAt();
    const TToyModel::TPlace step = TToyModel::Moved({0, 0}, model.Flying, 6);
    const std::int64_t along =
        step.X != 0 ? (shot.X - lastShotStart.X) / step.X : (shot.Y - lastShotStart.Y) / step.Y;
    EXPECT_GE(along, 1);
    EXPECT_EQ(shot, TToyModel::Moved(lastShotStart, model.Flying, 6 * along))
        << "the shot at (" << shot.X << ", " << shot.Y << ") is off the line of fire from ("
        << lastShotStart.X << ", " << lastShotStart.Y << ")";
}

} // namespace
