#include "FormWindow.h"

#include "GdiCanvas.h"
#include "PaintBuffer.h"
#include "TForm.h"
#include "Utf16.h"
#include "WindowClass.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

std::optional<TScrollRequest> RequestOf(WORD code) {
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
        return std::nullopt;
    }
}

// A sideways wheel's message, which the headers name only for Windows Vista on; Windows XP
// sends it where the mouse's own software does.
#ifndef WM_MOUSEHWHEEL
constexpr UINT WM_MOUSEHWHEEL = 0x020E;
#endif

int BarOf(TScrollAxis axis) {
    return axis == TScrollAxis::Horizontal ? SB_HORZ : SB_VERT;
}

} // namespace

TShiftState ShiftStateNow() {
    const auto held = [](int virtualKey) { return GetKeyState(virtualKey) < 0; };
    return KeyShiftState(held(VK_SHIFT), held(VK_MENU), held(VK_CONTROL));
}

TFormWindow::TFormWindow(TForm& form, HINSTANCE instance, HWND owner, std::int64_t scale)
    : m_form(form), m_scale(scale), m_view(form, scale) {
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
        Scroll(TScrollAxis::Horizontal, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        Scroll(TScrollAxis::Vertical, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        Wheel(TScrollAxis::Vertical, wParam);
        return 0;
    case WM_MOUSEHWHEEL:
        Wheel(TScrollAxis::Horizontal, wParam);
        return TRUE;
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
    const TRect visible = m_view.ClientAreaOf(area);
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
    const RECT& dirty = paint.rcPaint;
    const TRect form = m_view.FormAreaOf({dirty.left, dirty.top, dirty.right, dirty.bottom});
    const TRect shown = m_view.ClientAreaOf(form);
    if (!shown.IsEmpty()) {
        const auto width = static_cast<int>(shown.Width());
        const auto height = static_cast<int>(shown.Height());
        if (!m_buffer || !m_buffer->Holds(width, height)) {
            RECT client;
            GetClientRect(m_window, &client);
            m_buffer.reset();
            m_buffer.emplace(screen, std::max<int>(width, client.right),
                             std::max<int>(height, client.bottom));
        }
        TGdiCanvas canvas(m_buffer->Dc(), {form.Left, form.Top}, m_scale);
        m_form.PaintClient(canvas, form);
        m_buffer->CopyTo(screen, static_cast<int>(shown.Left), static_cast<int>(shown.Top), width,
                         height);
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
    // The client area as it would be without bars: the bars shown take their room from it.
    const TSize withoutBars{client.right + ((style & WS_VSCROLL) ? thickness.Width : 0),
                            client.bottom + ((style & WS_HSCROLL) ? thickness.Height : 0)};
    const TScrolled scrolled = m_view.Resize(withoutBars, thickness);
    ApplyBar(TScrollAxis::Horizontal);
    ApplyBar(TScrollAxis::Vertical);
    m_updatingBars = false;
    if (scrolled.Any())
        InvalidateRect(m_window, nullptr, FALSE);
}

void TFormWindow::ApplyBar(TScrollAxis axis) {
    const TScrollBar& decided = m_view.Bar(axis);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // A bar whose page is larger than its range hides.
    info.nMax = decided.Visible ? static_cast<int>(decided.Range - 1) : 0;
    info.nPage = decided.Visible ? static_cast<UINT>(decided.Page) : 1;
    info.nPos = static_cast<int>(m_view.Position(axis));
    SetScrollInfo(m_window, BarOf(axis), &info, TRUE);
    ShowScrollBar(m_window, BarOf(axis), decided.Visible);
}

void TFormWindow::Scroll(TScrollAxis axis, WORD request) {
    TScrolled scrolled;
    if (const std::optional<TScrollRequest> click = RequestOf(request)) {
        scrolled = m_view.Request(axis, *click);
    } else if (request == SB_THUMBTRACK || request == SB_THUMBPOSITION) {
        // Where the thumb is dragged to (SB_THUMBTRACK) or let go (SB_THUMBPOSITION), in 32 bits.
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(m_window, BarOf(axis), &info);
        scrolled = m_view.ThumbDragged(axis, info.nTrackPos);
        if (request == SB_THUMBPOSITION)
            scrolled += m_view.ThumbReleased(axis);
    }
    ShowScrolled(scrolled);
}

void TFormWindow::Wheel(TScrollAxis axis, WPARAM wParam) {
    UINT lines = WheelLinesPerNotch;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    m_view.SetWheelLines(lines == WHEEL_PAGESCROLL ? std::nullopt
                                                   : std::optional<std::int64_t>(lines));
    // Windows counts a turn away from the user as positive, and a tilt to the right.
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    const bool shift = (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0;
    ShowScrolled(m_view.Wheel(
        {axis, axis == TScrollAxis::Vertical ? -delta : delta, TWheelTurn::TUnit::Notches, shift}));
}

void TFormWindow::ShowScrolled(const TScrolled& scrolled) {
    if (!scrolled.Any())
        return;
    // Only a bar that moved: a hidden one is left hidden.
    for (const auto& [axis, moved] : {std::pair{TScrollAxis::Horizontal, scrolled.Dx},
                                      std::pair{TScrollAxis::Vertical, scrolled.Dy}}) {
        if (moved == 0)
            continue;
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_POS;
        info.nPos = static_cast<int>(m_view.Position(axis));
        SetScrollInfo(m_window, BarOf(axis), &info, TRUE);
    }
    ScrollWindowEx(m_window, static_cast<int>(scrolled.Dx), static_cast<int>(scrolled.Dy), nullptr,
                   nullptr, nullptr, nullptr, SW_INVALIDATE);
}
