// The yardstick for the Windows program: the least a Win32 program needs to show what the toy
// shows while its shot flies. A window of the toy's size and place, one 10 ms timer, and at each
// tick one 9 x 9 red square moved 6 pixels on along the row where the toy's tank stands, painted
// over the button face; nothing else.
#include <windows.h>

namespace {

constexpr int kSide = 9;
constexpr int kStep = 6;
constexpr int kTop = 24 + 48 + 8;
constexpr int kFirstLeft = 48 + 104 + 8;
int g_left = kFirstLeft;

RECT Square() {
    return {g_left, kTop, g_left + kSide, kTop + kSide};
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER: {
        const RECT before = Square();
        InvalidateRect(window, &before, FALSE);
        RECT client;
        GetClientRect(window, &client);
        g_left = g_left + kStep + kSide > client.right ? kFirstLeft : g_left + kStep;
        const RECT after = Square();
        InvalidateRect(window, &after, FALSE);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
        const RECT square = Square();
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &square, red);
        DeleteObject(red);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int main() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    const HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", WS_OVERLAPPEDWINDOW, 423, 174,
                                        696, 480, nullptr, nullptr, instance, nullptr);
    SetTimer(window, 1, 10, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
