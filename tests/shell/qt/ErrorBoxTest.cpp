#include "Exceptions.h"
#include "ShownToy.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {

class ErrorBox : public testing::Test, protected TShownToy {};

TEST_F(ErrorBox, AnErrorFromAHandlerIsShownModallyWhileTheShotFliesOn) {
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(WaitFor([&] { return form->gbull->Visible(); }));

    struct {
        QString caption, text;
        QMessageBox::Icon icon{QMessageBox::NoIcon};
        QList<QAbstractButton*> buttons;
        bool ticked = false;
        bool modalOverTheWindow = false;
    } seen;
    // Runs inside the box's own loop, once the box is up.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->buttons();
        seen.modalOverTheWindow = box->isModal() && box->parentWidget() == window;
        const Integer top = form->gbull->Top();
        seen.ticked = WaitFor([&] { return form->gbull->Top() <= top - 3 * 6; });
        box->button(QMessageBox::Ok)->click();
    });
    application.Dispatch([] { throw EOutOfResources("Not enough timers available"); });

    EXPECT_EQ(seen.caption, "tanktoy");
    EXPECT_EQ(seen.text, "Not enough timers available.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    ASSERT_EQ(seen.buttons.size(), 1);
    EXPECT_TRUE(seen.modalOverTheWindow);
    EXPECT_TRUE(seen.ticked) << "the shot stood still under the box";

    // After the box the program goes on with the next event.
    const Integer left = form->gt1->Left();
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(form->gt1->Left(), left - 4);
}

} // namespace
