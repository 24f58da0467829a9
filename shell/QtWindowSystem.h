#pragma once

#include "FormWindow.h"
#include "TWindowSystem.h"

#include <QTimer>
#include <map>
#include <memory>

// The layer's window system on Qt Widgets: Qt timers, the form's window, Qt's message box and
// its event loop.
class TQtWindowSystem : public TWindowSystem {
public:
    TQtWindowSystem() = default;
    ~TQtWindowSystem() override;

    std::optional<TTimerId> StartTimer(Cardinal interval, std::function<void()> tick) override;
    void StopTimer(TTimerId timer) override;
    void Invalidate(const TForm& form, const TRect& area) override;
    void ShowError(const std::string& caption, const std::string& text) override;
    void Run(TForm& mainForm) override;
    void Quit() override;

    // Opens the main form's window without running the loop; Run does this first.
    TFormWindow& Show(TForm& mainForm);
    TFormWindow* Window() const { return m_window.get(); }

private:
    std::map<TTimerId, std::unique_ptr<QTimer>> m_timers;
    TTimerId m_nextTimerId{1};
    std::unique_ptr<TFormWindow> m_window;
};
