#pragma once

#include <windows.h>

// Registers one of the program's window classes, with the generic application icon (what the
// task bar and the window switcher show) and the arrow cursor.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure);

// The window procedure of a class whose every window belongs to an object of class T, handed to
// CreateWindowEx as its creation parameter: from WM_NCCREATE on, T's m_window is the window and
// its messages go to T::HandleMessage, until T lets go of it by clearing GWLP_USERDATA. Messages
// before and after go to the system's own handling.
template <class T>
LRESULT CALLBACK ObjectWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}
