#pragma once

#include "PaintBuffer.h"
#include "ScrollBars.h"
#include "ScrollPosition.h"
#include "TRect.h"
#include "TShiftState.h"

#include <optional>
#include <windows.h>

class TForm;

// The top-level window of a form: WS_OVERLAPPEDWINDOW at the form's place and outer size, with
// the system's scroll bars over the form's windowed controls. Every key-down, Alt combinations
// and F10 included, goes to the form and then to the system's own handling. A pixel of the form
// is Scale() x Scale() pixels of the screen.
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
    std::int64_t Scale() const { return m_scale; }

    // Shows the window with a show command (SW_...).
    void Show(int showCommand);
    // Marks an area of the client area, in the form's unscrolled pixels, for repainting.
    void InvalidateArea(const TRect& area);

private:
    template <class T> friend LRESULT CALLBACK ObjectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void Paint();
    // Decides the bars anew from the client area's size, keeping the view where it was as far as
    // the new ranges allow.
    void UpdateScrollBars();
    void ApplyBar(int bar, const TScrollBar& decided, std::int64_t position);
    void Scroll(int bar, WORD request);

    TForm& m_form;
    std::int64_t m_scale;
    HWND m_window{nullptr};
    // The form's pixel at the client area's top-left corner.
    std::int64_t m_scrollLeft{0};
    std::int64_t m_scrollTop{0};
    // In the form's pixels.
    TScrollBars m_bars;
    bool m_updatingBars{false};
    std::optional<TPaintBuffer> m_buffer;
};

// The modifier keys and mouse buttons held as the current message was sent.
TShiftState ShiftStateNow();
