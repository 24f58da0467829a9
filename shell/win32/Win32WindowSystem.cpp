#include "Win32WindowSystem.h"

#include "StartUp.h"
#include "TApplication.h"
#include "Utf16.h"
#include "WindowClass.h"

#include <stdexcept>

namespace {

constexpr const wchar_t* TimerWindowClass = L"TankToyTimers";

// The starter's show command, from the start-up information.
int StartedShowCommand() {
    STARTUPINFOW startUp{};
    startUp.cb = sizeof(startUp);
    GetStartupInfoW(&startUp);
    return (startUp.dwFlags & STARTF_USESHOWWINDOW) ? startUp.wShowWindow : SW_SHOWNORMAL;
}

std::int64_t ScreenPixelScale() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return PixelScaleForDpi(dpi);
}

} // namespace

TWin32WindowSystem::TWin32WindowSystem() : m_instance(GetModuleHandleW(nullptr)) {
    RegisterWindowClass(m_instance, TimerWindowClass, &TWin32WindowSystem::TimerWindowProcedure);
    RegisterWindowClass(m_instance, TApplicationWindow::ClassName,
                        &ObjectWindowProcedure<TApplicationWindow>);
    RegisterWindowClass(m_instance, TFormWindow::ClassName, &ObjectWindowProcedure<TFormWindow>);
    m_timerWindow = CreateWindowExW(0, TimerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    m_instance, nullptr);
    if (!m_timerWindow)
        throw std::runtime_error("cannot create the timers' window");
    SetWindowLongPtrW(m_timerWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TWin32WindowSystem::~TWin32WindowSystem() {
    CloseWindow();
    m_applicationWindow.reset();
    DestroyWindow(m_timerWindow);
    UnregisterClassW(TFormWindow::ClassName, m_instance);
    UnregisterClassW(TApplicationWindow::ClassName, m_instance);
    UnregisterClassW(TimerWindowClass, m_instance);
}

std::optional<TTimerId> TWin32WindowSystem::StartPlatformTimer(Cardinal interval) {
    const UINT_PTR timer = m_lastTimer + 1;
    // WM_TIMER is posted only while no other message waits, and at most one per timer: late
    // ticks merge.
    if (SetTimer(m_timerWindow, timer, interval, nullptr) == 0)
        return std::nullopt;
    m_lastTimer = timer;
    return static_cast<TTimerId>(timer);
}

void TWin32WindowSystem::StopPlatformTimer(TTimerId timer) {
    KillTimer(m_timerWindow, static_cast<UINT_PTR>(timer));
}

LRESULT CALLBACK TWin32WindowSystem::TimerWindowProcedure(HWND window, UINT message, WPARAM wParam,
                                                          LPARAM lParam) {
    auto* self = reinterpret_cast<TWin32WindowSystem*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_TIMER && self) {
        self->TickReported(static_cast<TTimerId>(wParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void TWin32WindowSystem::ShowError(const std::string& caption, const std::string& text) {
    const HWND owner = Window() ? Window()->Handle() : nullptr;
    MessageBoxW(owner, Utf16FromUtf8(text).c_str(), Utf16FromUtf8(caption).c_str(),
                MB_ICONERROR | MB_OK);
}

void TWin32WindowSystem::Run(TForm& mainForm) {
    m_applicationWindow = std::make_unique<TApplicationWindow>(
        m_instance, Utf16FromUtf8(mainForm.Application().Title()));
    TFormWindow& window = OpenWindow(std::make_unique<TFormWindow>(
        mainForm, m_instance, m_applicationWindow->Handle(), ScreenPixelScale()));
    const int show = MainWindowShowCommand(StartedShowCommand());
    // The form's window before its owner: mapped while its owner is not, the window manager
    // manages it as a window of its own. Mapped after, it is the window of an owner that may lack
    // the keyboard: icewm, while no window has it, focuses a window of its own at the current time
    // and then offers the keyboard to the owner with the older time of its last event, so that X
    // ignores Wine's passing the offer on to the form's window. icewm then marks the form's window
    // as demanding attention, which lists it on its task bar beside its owner.
    window.Show(show);
    m_applicationWindow->Show(window.Handle(), show == SW_SHOWMINNOACTIVE);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Makes the WM_SYSCHAR of Alt+Space, which opens the window menu.
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
