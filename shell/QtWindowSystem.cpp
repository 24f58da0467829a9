#include "QtWindowSystem.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <climits>

TQtWindowSystem::~TQtWindowSystem() = default;

std::optional<TTimerId> TQtWindowSystem::StartTimer(Cardinal interval, std::function<void()> tick) {
    auto timer = std::make_unique<QTimer>();
    // Qt merges ticks that come due while the loop is busy, so they never pile up.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(static_cast<int>(std::min<Cardinal>(interval, INT_MAX)));
    QObject::connect(timer.get(), &QTimer::timeout, std::move(tick));
    timer->start();
    if (!timer->isActive())
        return std::nullopt;
    const TTimerId id = m_nextTimerId++;
    m_timers.emplace(id, std::move(timer));
    return id;
}

void TQtWindowSystem::StopTimer(TTimerId timer) {
    const auto found = m_timers.find(timer);
    if (found == m_timers.end())
        return;
    found->second->stop();
    // A timer may be stopped from inside its own tick; Qt frees it once that has returned.
    found->second.release()->deleteLater();
    m_timers.erase(found);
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
    return *m_window;
}

void TQtWindowSystem::Run(TForm& mainForm) {
    Show(mainForm);
    QApplication::exec();
}

void TQtWindowSystem::Quit() {
    QApplication::quit();
}
