#include "FormWindow.h"

#include "GdiCanvas.h"
#include "PaintBuffer.h"
#include "ScrollBars.h"
#include "TForm.h"
#include "Utf16.h"

#include <algorithm>
#include <stdexcept>

namespace {

TScrollRequest RequestOf(WORD code) {
    switch (code) {
    case SB_LINEUP:
        return TScrollRequest::LineBack;
    case SB_LINEDOWN:
        return TScrollRequest::LineOn;
    case SB_PAGEUP:
        return TScrollRequest::PageBack;
    case SB_PAGEDOWN:
        return TScrollRequest::PageOn;
    case SB_TOP:
        return TScrollRequest::ToStart;
    case SB_BOTTOM:
        return TScrollRequest::ToEnd;
    default:
        return TScrollRequest::Thumb;
    }
}

std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

} // namespace

TShiftState ShiftStateNow() {
    TShiftState shift;
    const std::pair<int, TShiftKey> keys[] = {
        {VK_SHIFT, TShiftKey::ssShift},   {VK_MENU, TShiftKey::ssAlt},
        {VK_CONTROL, TShiftKey::ssCtrl},  {VK_LBUTTON, TShiftKey::ssLeft},
        {VK_RBUTTON, TShiftKey::ssRight}, {VK_MBUTTON, TShiftKey::ssMiddle},
    };
    for (const auto& [virtualKey, shiftKey] : keys)
        if (GetKeyState(virtualKey) < 0)
            shift.Include(shiftKey);
    return shift;
}

void TFormWindow::RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &TFormWindow::WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    if (!RegisterClassExW(&windowClass))
        throw std::runtime_error("cannot register the window's class");
}

TFormWindow::TFormWindow(TForm& form, HINSTANCE instance, std::int64_t scale)
    : m_form(form), m_scale(scale) {
    const std::wstring caption = Utf16FromUtf8(form.Caption());
    // The form's Width and Height are the outer size, frame and title bar included, as are
    // CreateWindowEx's.
    m_window = CreateWindowExW(
        0, ClassName, caption.c_str(), WS_OVERLAPPEDWINDOW, static_cast<int>(form.Left() * scale),
        static_cast<int>(form.Top() * scale), static_cast<int>(form.Width() * scale),
        static_cast<int>(form.Height() * scale), nullptr, nullptr, instance, this);
    if (!m_window)
        throw std::runtime_error("cannot create the window");
    UpdateScrollBars();
}

TFormWindow::~TFormWindow() {
    if (m_window) {
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        DestroyWindow(m_window);
    }
}

void TFormWindow::Show(int showCommand) {
    // The first ShowWindow of a process may take the starter's show command instead of the one
    // given; the second one is ours.
    ShowWindow(m_window, showCommand);
    ShowWindow(m_window, showCommand);
    UpdateWindow(m_window);
}

LRESULT CALLBACK TFormWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TFormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TFormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT TFormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The form never consumes a key, so the system's own handling follows: Alt+F4 closes,
        // Alt+Space opens the window menu, F10 enters the menu mode.
        m_form.DispatchKeyDown(static_cast<Word>(wParam), ShiftStateNow());
        break;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Paint covers every pixel it is asked for.
        return 1;
    case WM_SIZE:
        UpdateScrollBars();
        break;
    case WM_HSCROLL:
        Scroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        Scroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_DESTROY:
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        m_window = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

void TFormWindow::InvalidateArea(const TRect& area) {
    if (!m_window)
        return;
    RECT client;
    GetClientRect(m_window, &client);
    const TRect device = area.Offset(-m_scrollLeft, -m_scrollTop);
    const TRect visible = TRect{device.Left * m_scale, device.Top * m_scale, device.Right * m_scale,
                                device.Bottom * m_scale}
                              .Intersected({client.left, client.top, client.right, client.bottom});
    if (visible.IsEmpty())
        return;
    const RECT rect{static_cast<LONG>(visible.Left), static_cast<LONG>(visible.Top),
                    static_cast<LONG>(visible.Right), static_cast<LONG>(visible.Bottom)};
    InvalidateRect(m_window, &rect, FALSE);
}

void TFormWindow::Paint() {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(m_window, &paint);
    // Whole pixels of the form, so that each lands on scale x scale pixels of the screen.
    const std::int64_t left = FloorDiv(paint.rcPaint.left, m_scale);
    const std::int64_t top = FloorDiv(paint.rcPaint.top, m_scale);
    const std::int64_t right = FloorDiv(paint.rcPaint.right + m_scale - 1, m_scale);
    const std::int64_t bottom = FloorDiv(paint.rcPaint.bottom + m_scale - 1, m_scale);
    if (right > left && bottom > top) {
        const auto width = static_cast<int>((right - left) * m_scale);
        const auto height = static_cast<int>((bottom - top) * m_scale);
        if (!m_buffer || !m_buffer->Holds(width, height)) {
            RECT client;
            GetClientRect(m_window, &client);
            m_buffer.reset();
            m_buffer.emplace(screen, std::max<int>(width, client.right),
                             std::max<int>(height, client.bottom));
        }
        TGdiCanvas canvas(m_buffer->Dc(), {left + m_scrollLeft, top + m_scrollTop}, m_scale);
        m_form.PaintClient(canvas, {left + m_scrollLeft, top + m_scrollTop, right + m_scrollLeft,
                                    bottom + m_scrollTop});
        m_buffer->CopyTo(screen, static_cast<int>(left * m_scale), static_cast<int>(top * m_scale),
                         width, height);
    }
    EndPaint(m_window, &paint);
}

void TFormWindow::UpdateScrollBars() {
    // Showing or hiding a bar resizes the client area, which calls this again.
    if (!m_window || m_updatingBars)
        return;
    m_updatingBars = true;
    RECT client;
    GetClientRect(m_window, &client);
    const LONG_PTR style = GetWindowLongPtrW(m_window, GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // The client area as it would be without bars decides which bars it needs.
    const std::int64_t width = client.right + ((style & WS_VSCROLL) ? barWidth : 0);
    const std::int64_t height = client.bottom + ((style & WS_HSCROLL) ? barHeight : 0);
    const TRect range = m_form.ScrollRange();
    const TScrollBarsNeeded needed = ScrollBarsFor(width, height, range.Right * m_scale,
                                                   range.Bottom * m_scale, barWidth, barHeight);
    const std::int64_t pageWidth = (width - (needed.Vertical ? barWidth : 0)) / m_scale;
    const std::int64_t pageHeight = (height - (needed.Horizontal ? barHeight : 0)) / m_scale;

    const std::int64_t oldLeft = m_scrollLeft;
    const std::int64_t oldTop = m_scrollTop;
    const auto setBar = [&](int bar, bool shown, std::int64_t extent, std::int64_t page,
                            std::int64_t& position) {
        position = shown ? std::clamp<std::int64_t>(position, 0, extent - page) : 0;
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        // A bar whose page is larger than its range hides.
        info.nMax = shown ? static_cast<int>(extent - 1) : 0;
        info.nPage = shown ? static_cast<UINT>(page) : 1;
        info.nPos = static_cast<int>(position);
        SetScrollInfo(m_window, bar, &info, TRUE);
        ShowScrollBar(m_window, bar, shown);
    };
    setBar(SB_HORZ, needed.Horizontal, range.Right, pageWidth, m_scrollLeft);
    setBar(SB_VERT, needed.Vertical, range.Bottom, pageHeight, m_scrollTop);
    m_updatingBars = false;
    if (m_scrollLeft != oldLeft || m_scrollTop != oldTop)
        InvalidateRect(m_window, nullptr, FALSE);
}

void TFormWindow::Scroll(int bar, WORD request) {
    // The thumb takes effect where it is released; dragging it does not scroll.
    if (request == SB_THUMBTRACK || request == SB_ENDSCROLL)
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(m_window, bar, &info);
    std::int64_t& position = bar == SB_HORZ ? m_scrollLeft : m_scrollTop;
    const std::int64_t moved =
        ScrolledPosition({true, info.nMax + 1, static_cast<std::int64_t>(info.nPage)},
                         RequestOf(request), position, info.nTrackPos);
    if (moved == position)
        return;
    const std::int64_t by = (position - moved) * m_scale;
    position = moved;
    info.fMask = SIF_POS;
    info.nPos = static_cast<int>(moved);
    SetScrollInfo(m_window, bar, &info, TRUE);
    ScrollWindowEx(m_window, bar == SB_HORZ ? static_cast<int>(by) : 0,
                   bar == SB_VERT ? static_cast<int>(by) : 0, nullptr, nullptr, nullptr, nullptr,
                   SW_INVALIDATE);
}
