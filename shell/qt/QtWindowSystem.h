#pragma once

#include "FormWindow.h"
#include "TNumberedTimersWindowSystem.h"
#include "WindowGoneWatch.h"

#include <QObject>
#include <memory>
#include <optional>

// The layer's window system on Qt Widgets: Qt's timers of this object, the form's window, Qt's
// message box and its event loop.
class TQtWindowSystem : public QObject, public TNumberedTimersWindowSystem<TFormWindow> {
public:
    TQtWindowSystem() = default;
    ~TQtWindowSystem() override;

    void ShowError(const std::string& caption, const std::string& text) override;
    void Run(TForm& mainForm) override;

    // Opens the main form's window without running the loop; Run does this first.
    TFormWindow& Show(TForm& mainForm);

protected:
    // Nothing when Qt gives no timer.
    std::optional<TTimerId> StartPlatformTimer(Cardinal interval) override;
    void StopPlatformTimer(TTimerId timer) override;
    void timerEvent(QTimerEvent* event) override;
    void CloseWindow() override;

private:
    // Ends the loop when another program destroys the window, as closing it would.
    std::optional<TWindowGoneWatch> m_windowGone;
};
