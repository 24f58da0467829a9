#include "FormWindow.h"

#include "GdiCanvas.h"
#include "PaintBuffer.h"
#include "TForm.h"
#include "Utf16.h"
#include "WindowClass.h"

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

TFormWindow::TFormWindow(TForm& form, HINSTANCE instance, HWND owner, std::int64_t scale)
    : m_form(form), m_scale(scale) {
    const std::wstring caption = Utf16FromUtf8(form.Caption());
    // The form's Width and Height are the outer size, frame and title bar included, as are
    // CreateWindowEx's.
    m_window = CreateWindowExW(
        0, ClassName, caption.c_str(), WS_OVERLAPPEDWINDOW, static_cast<int>(form.Left() * scale),
        static_cast<int>(form.Top() * scale), static_cast<int>(form.Width() * scale),
        static_cast<int>(form.Height() * scale), owner, nullptr, instance, this);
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

LRESULT TFormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The form never consumes a key, so the system's own handling follows: Alt+F4 closes,
        // Alt+Space opens the window menu, F10 enters the menu mode.
        m_form.DispatchKeyDown(static_cast<Word>(wParam), ShiftStateNow());
        break;
    case WM_SYSCOMMAND:
        // The program minimises as one, as its button on the task bar does: its owner, the
        // application's window, whose owned windows the system hides with it.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            if (const HWND owner = GetWindow(m_window, GW_OWNER)) {
                ShowWindow(owner, SW_MINIMIZE);
                return 0;
            }
        }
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
    const TSize thickness{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
    // Decided in the screen's pixels, from the client area as it would be without bars, and then
    // kept in the form's.
    const TSize withoutBars{client.right + ((style & WS_VSCROLL) ? thickness.Width : 0),
                            client.bottom + ((style & WS_HSCROLL) ? thickness.Height : 0)};
    const TRect range = m_form.ScrollRange();
    const TScrollBars onScreen = DecideScrollBars(
        withoutBars, thickness, {0, 0, range.Right * m_scale, range.Bottom * m_scale});
    m_bars = {{onScreen.Horizontal.Visible, range.Right, onScreen.Horizontal.Page / m_scale},
              {onScreen.Vertical.Visible, range.Bottom, onScreen.Vertical.Page / m_scale}};

    const std::int64_t oldLeft = m_scrollLeft;
    const std::int64_t oldTop = m_scrollTop;
    m_scrollLeft = KeptPosition(m_bars.Horizontal, m_scrollLeft);
    m_scrollTop = KeptPosition(m_bars.Vertical, m_scrollTop);
    ApplyBar(SB_HORZ, m_bars.Horizontal, m_scrollLeft);
    ApplyBar(SB_VERT, m_bars.Vertical, m_scrollTop);
    m_updatingBars = false;
    if (m_scrollLeft != oldLeft || m_scrollTop != oldTop)
        InvalidateRect(m_window, nullptr, FALSE);
}

void TFormWindow::ApplyBar(int bar, const TScrollBar& decided, std::int64_t position) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // A bar whose page is larger than its range hides.
    info.nMax = decided.Visible ? static_cast<int>(decided.Range - 1) : 0;
    info.nPage = decided.Visible ? static_cast<UINT>(decided.Page) : 1;
    info.nPos = static_cast<int>(position);
    SetScrollInfo(m_window, bar, &info, TRUE);
    ShowScrollBar(m_window, bar, decided.Visible);
}

void TFormWindow::Scroll(int bar, WORD request) {
    // Dragging the thumb scrolls only where tracking is on; otherwise it takes effect where it is
    // released (SB_THUMBPOSITION).
    if ((request == SB_THUMBTRACK && !ScrollTracking) || request == SB_ENDSCROLL)
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(m_window, bar, &info);
    std::int64_t& position = bar == SB_HORZ ? m_scrollLeft : m_scrollTop;
    const std::int64_t moved =
        ScrolledPosition(bar == SB_HORZ ? m_bars.Horizontal : m_bars.Vertical, position,
                         RequestOf(request), info.nTrackPos);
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
