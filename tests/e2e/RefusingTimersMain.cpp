// A test build of the program whose window system starts one timer and refuses every one after
// it. It notes on standard output what each error box shows, as the box is shown.
#include "Program.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <cstdio>

namespace {

class TErrorBoxNotes final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons << (box->standardButton(button) == QMessageBox::Ok ? "OK" : button->text());
            const char* icon = box->icon() == QMessageBox::Critical ? "error" : "other";
            std::printf("error box \"%s\": \"%s\", %s icon, buttons: %s\n",
                        qUtf8Printable(box->windowTitle()), qUtf8Printable(box->text()), icon,
                        qUtf8Printable(buttons.join(", ")));
            std::fflush(stdout);
        }
        return false;
    }
};

class TRefusingTimers final : public TQtWindowSystem {
public:
    TRefusingTimers() { QCoreApplication::instance()->installEventFilter(&m_notes); }

    std::optional<TTimerId> StartTimer(Cardinal interval, std::function<void()> tick) override {
        if (m_started)
            return std::nullopt;
        m_started = true;
        return TQtWindowSystem::StartTimer(interval, std::move(tick));
    }

private:
    TErrorBoxNotes m_notes;
    bool m_started{false};
};

} // namespace

int main(int argc, char* argv[]) {
    return RunToy(argc, argv, [] { return std::make_unique<TRefusingTimers>(); });
}
