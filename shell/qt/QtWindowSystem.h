#pragma once

#include "FormWindow.h"
#include "TOneWindowSystem.h"
#include "TimerTicks.h"
#include "WindowGoneWatch.h"

#include <QObject>
#include <memory>
#include <optional>

// The layer's window system on Qt Widgets: Qt's timers of this object, the form's window, Qt's
// message box and its event loop.
class TQtWindowSystem : public QObject, public TOneWindowSystem<TFormWindow> {
public:
    TQtWindowSystem() = default;
    ~TQtWindowSystem() override;

    // Returns nothing when Qt gives no timer.
    std::optional<TTimerId> StartTimer(Cardinal interval, std::function<void()> tick) override;
    void StopTimer(TTimerId timer) override;
    void ShowError(const std::string& caption, const std::string& text) override;
    void Run(TForm& mainForm) override;

    // Opens the main form's window without running the loop; Run does this first.
    TFormWindow& Show(TForm& mainForm);

protected:
    void timerEvent(QTimerEvent* event) override;
    void CloseWindow() override;

private:
    TTimerTicks m_ticks;
    // Ends the loop when another program destroys the window, as closing it would.
    std::optional<TWindowGoneWatch> m_windowGone;
};
