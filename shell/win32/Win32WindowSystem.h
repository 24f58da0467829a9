#pragma once

#include "ApplicationWindow.h"
#include "FormWindow.h"
#include "TNumberedTimersWindowSystem.h"

#include <memory>
#include <windows.h>

// The layer's window system on the Win32 API: window timers (SetTimer, WM_TIMER) of a message
// window of its own, so that they may run before and after the form's window, the application's
// window with the form's window owned by it, MessageBoxW owned by the form's window, and the
// thread's message loop.
class TWin32WindowSystem : public TNumberedTimersWindowSystem<TFormWindow> {
public:
    TWin32WindowSystem();
    ~TWin32WindowSystem() override;

    // With the error icon and one OK button, owned by the main window, which takes no input while
    // it is up; timers go on ticking.
    void ShowError(const std::string& caption, const std::string& text) override;
    // Shows the window with the show command the program was started with and runs the loop
    // until the window is closed.
    void Run(TForm& mainForm) override;

protected:
    // Nothing when SetTimer gives no timer.
    std::optional<TTimerId> StartPlatformTimer(Cardinal interval) override;
    void StopPlatformTimer(TTimerId timer) override;

private:
    static LRESULT CALLBACK TimerWindowProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam);

    HINSTANCE m_instance;
    HWND m_timerWindow{nullptr};
    UINT_PTR m_lastTimer{0};
    // Names the program on the task bar and owns the main form's window.
    std::unique_ptr<TApplicationWindow> m_applicationWindow;
};
