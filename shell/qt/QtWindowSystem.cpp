#include "QtWindowSystem.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimerEvent>
#include <algorithm>
#include <climits>

TQtWindowSystem::~TQtWindowSystem() = default;

std::optional<TTimerId> TQtWindowSystem::StartPlatformTimer(Cardinal interval) {
    // Qt merges ticks that come due while the loop is busy, so they never pile up.
    const int id =
        startTimer(static_cast<int>(std::min<Cardinal>(interval, INT_MAX)), Qt::PreciseTimer);
    if (id == 0)
        return std::nullopt;
    return static_cast<TTimerId>(id);
}

void TQtWindowSystem::StopPlatformTimer(TTimerId timer) {
    killTimer(static_cast<int>(timer));
}

void TQtWindowSystem::timerEvent(QTimerEvent* event) {
    TickReported(static_cast<TTimerId>(event->timerId()));
}

void TQtWindowSystem::ShowError(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, Window());
    box.exec();
}

TFormWindow& TQtWindowSystem::Show(TForm& mainForm) {
    TFormWindow& window = OpenWindow(std::make_unique<TFormWindow>(mainForm));
    window.show();
    m_windowGone.emplace(window, [] { QApplication::quit(); });
    return window;
}

void TQtWindowSystem::Run(TForm& mainForm) {
    Show(mainForm);
    QApplication::exec();
}

void TQtWindowSystem::CloseWindow() {
    m_windowGone.reset();
    TOneWindowSystem::CloseWindow();
}
