#pragma once

#include "PaintBuffer.h"
#include "TRect.h"
#include "TScrollView.h"
#include "TShiftState.h"

#include <optional>
#include <windows.h>

class TForm;

// The top-level window of a form: WS_OVERLAPPEDWINDOW at the form's place and outer size, with
// the system's scroll bars showing what the layer's scroll view decides. Every key-down, Alt
// combinations and F10 included, goes to the form and then to the system's own handling. A pixel
// of the form is scale x scale pixels of the screen.
class TFormWindow {
public:
    // The window's class, registered once per process.
    static constexpr const wchar_t* ClassName = L"TankToyForm";

    // Owned by `owner`, which stands for the program on the task bar.
    TFormWindow(TForm& form, HINSTANCE instance, HWND owner, std::int64_t scale);
    ~TFormWindow();
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;

    TForm& Form() const { return m_form; }
    HWND Handle() const { return m_window; }

    // Shows the window with a show command (SW_...).
    void Show(int showCommand);
    // Marks an area of the client area, in the form's unscrolled pixels, for repainting.
    void InvalidateArea(const TRect& area);

private:
    template <class T> friend LRESULT CALLBACK ObjectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void Paint();
    // Hands the client area's new size to the scroll view and shows the bars it decides.
    void UpdateScrollBars();
    void ApplyBar(TScrollAxis axis);
    // Hands a bar's message (an arrow, the track, the thumb dragged or let go) to the scroll view.
    void Scroll(TScrollAxis axis, WORD request);
    // A notch of the wheel (WM_MOUSEWHEEL, WM_MOUSEHWHEEL), by the system's lines per notch.
    void Wheel(TScrollAxis axis, WPARAM wParam);
    // Moves the bars' thumbs to the view's positions and the client area's pixels by as much.
    void ShowScrolled(const TScrolled& scrolled);

    TForm& m_form;
    std::int64_t m_scale;
    HWND m_window{nullptr};
    TScrollView m_view;
    bool m_updatingBars{false};
    std::optional<TPaintBuffer> m_buffer;
};

// The modifier keys held as the current message was sent.
TShiftState ShiftStateNow();
