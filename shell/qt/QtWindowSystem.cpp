#include "QtWindowSystem.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimerEvent>
#include <algorithm>
#include <climits>

TQtWindowSystem::~TQtWindowSystem() = default;

std::optional<TTimerId> TQtWindowSystem::StartTimer(Cardinal interval, std::function<void()> tick) {
    // Qt merges ticks that come due while the loop is busy, so they never pile up.
    const int id =
        startTimer(static_cast<int>(std::min<Cardinal>(interval, INT_MAX)), Qt::PreciseTimer);
    if (id == 0)
        return std::nullopt;
    m_ticks.Add(static_cast<TTimerId>(id), std::move(tick));
    return static_cast<TTimerId>(id);
}

void TQtWindowSystem::StopTimer(TTimerId timer) {
    if (m_ticks.Remove(timer))
        killTimer(static_cast<int>(timer));
}

void TQtWindowSystem::timerEvent(QTimerEvent* event) {
    m_ticks.Fire(static_cast<TTimerId>(event->timerId()));
}

void TQtWindowSystem::Invalidate(const TForm& form, const TRect& area) {
    if (m_window && &m_window->Form() == &form)
        m_window->InvalidateArea(area);
}

void TQtWindowSystem::ShowError(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, m_window.get());
    box.exec();
}

TFormWindow& TQtWindowSystem::Show(TForm& mainForm) {
    m_window = std::make_unique<TFormWindow>(mainForm);
    m_window->show();
    m_windowGone.emplace(*m_window, [] { QApplication::quit(); });
    return *m_window;
}

void TQtWindowSystem::Run(TForm& mainForm) {
    Show(mainForm);
    QApplication::exec();
}

void TQtWindowSystem::FormDestroyed(const TForm& form) {
    if (m_window && &m_window->Form() == &form) {
        m_windowGone.reset();
        m_window.reset();
    }
}
