#include "ApplicationWindow.h"

#include "WindowClass.h"

#include <stdexcept>

namespace {

// Posted to itself once it is activated, so that the activation has settled before it is handed
// on.
constexpr UINT ActivateMain = WM_APP;

// Under Wine, tells the window manager that the window demands no attention.
void AskNoAttention(HWND window) {
    FLASHWINFO flash{};
    flash.cbSize = sizeof(flash);
    flash.hwnd = window;
    flash.dwFlags = FLASHW_STOP;
    FlashWindowEx(&flash);
}

} // namespace

TApplicationWindow::TApplicationWindow(HINSTANCE instance, const std::wstring& title) {
    // A pop-up, so that the system gives it no least size; its caption, system menu and minimise
    // box are what the task bar button offers. It stands in the middle of the screen, where the
    // system's minimise and restore animations start and end.
    m_window = CreateWindowExW(0, ClassName, title.c_str(),
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                               GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                               0, 0, nullptr, nullptr, instance, this);
    if (!m_window)
        throw std::runtime_error("cannot create the application window");
}

TApplicationWindow::~TApplicationWindow() {
    if (m_window) {
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        DestroyWindow(m_window);
    }
}

void TApplicationWindow::Show(HWND main, bool minimised) {
    m_main = main;
    // A program that starts minimised does so as one, as it minimises from then on.
    if (minimised) {
        ShowWindow(m_window, SW_SHOWMINNOACTIVE);
        return;
    }
    // At the bottom of the Z order, below the form's window shown before it. Shown on top, it would
    // have the system restack the form's window above it, and Wine, restacking that window, would
    // hand the window manager its designed place and size again, undoing the manager's (which
    // fits onto the screen a window larger than it).
    SetWindowPos(m_window, HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

LRESULT TApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && m_main)
            PostMessageW(m_window, ActivateMain, 0, 0);
        break;
    case ActivateMain:
        if (m_main && IsWindowVisible(m_main) && !IsIconic(m_window) &&
            GetActiveWindow() == m_window) {
            // The error box, while one is up over the main window.
            if (IsIconic(m_main))
                ShowWindow(m_main, SW_RESTORE);
            else
                SetActiveWindow(GetLastActivePopup(m_main));
        }
        return 0;
    case WM_SYSCOMMAND:
        // Restored from the task bar, the system shows the form's window again with it. A window
        // manager that minimised the form's window itself, on its own title-bar button, may keep
        // that window minimised when it is merely shown again: hidden and shown afresh, it is
        // mapped anew, in its normal state. Mapped after its owner, it may be marked as demanding
        // attention, which lists it on icewm's task bar (see TWin32WindowSystem::Run): it asks for
        // none.
        if ((wParam & 0xFFF0) == SC_RESTORE && IsIconic(m_window) && m_main) {
            const LRESULT result = DefWindowProcW(m_window, message, wParam, lParam);
            ShowWindow(m_main, SW_HIDE);
            ShowWindow(m_main, SW_SHOW);
            AskNoAttention(m_main);
            return result;
        }
        break;
    case WM_CLOSE:
        // The program ends with its main window, which takes no input while an error box is up.
        if (m_main && IsWindowEnabled(m_main))
            PostMessageW(m_main, WM_CLOSE, 0, 0);
        return 0;
    case WM_DESTROY:
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        m_window = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}
