// The error box notes of the Qt shell's test builds, read from the real QMessageBox as it shows.
#include "ErrorBoxNotes.h"

#include "WindowSystemDecorator.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <cstdio>
#include <utility>

namespace {

class TBoxWatch final : public QObject {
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

class TErrorBoxNotes final : public TWindowSystemDecorator {
public:
    explicit TErrorBoxNotes(std::unique_ptr<TWindowSystem> inner)
        : TWindowSystemDecorator(std::move(inner)) {
        QCoreApplication::instance()->installEventFilter(&m_watch);
    }

private:
    TBoxWatch m_watch;
};

} // namespace

std::unique_ptr<TWindowSystem> WithErrorBoxNotes(std::unique_ptr<TWindowSystem> shells) {
    return std::make_unique<TErrorBoxNotes>(std::move(shells));
}
