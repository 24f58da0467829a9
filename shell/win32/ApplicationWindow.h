#pragma once

#include <string>
#include <windows.h>

// The application's own window, which names the program on the task bar by the application's
// title while the main form's window keeps its caption. It has no size, so nothing of it is seen;
// it owns the form's window, which therefore has no task bar button of its own. Activated from the
// task bar or the window switcher, it hands the activation on to the form's window (or the error
// box over it), restoring it if it was minimised; asked to close, it asks the form's window to
// close.
class TApplicationWindow {
public:
    // The window's class, registered once per process.
    static constexpr const wchar_t* ClassName = L"TankToyApplication";

    TApplicationWindow(HINSTANCE instance, const std::wstring& title);
    ~TApplicationWindow();
    TApplicationWindow(const TApplicationWindow&) = delete;
    TApplicationWindow& operator=(const TApplicationWindow&) = delete;

    HWND Handle() const { return m_window; }
    // Shows it on the task bar without activating it, once the main form's window `main` is shown,
    // minimised when that window opens minimised.
    void Show(HWND main, bool minimised);

private:
    template <class T> friend LRESULT CALLBACK ObjectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window{nullptr};
    HWND m_main{nullptr};
};
