#pragma once

#include "Pixels.h"
#include "XTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kit {

// A connection to an X server. X errors are reported on stderr and otherwise left to the
// callers, which check what their requests returned: windows of other clients may go at any time.
class TDisplay {
public:
    // Throws std::runtime_error when the server does not answer.
    explicit TDisplay(const std::string& name);

    _XDisplay* Get() const { return m_display.get(); }
    TWindowId Root() const;
    // A window's property of 32-bit items (CARDINAL, WINDOW, ATOM); empty when it is not set.
    std::vector<unsigned long> Numbers(TWindowId window, const char* property) const;
    // A window's text property (STRING or UTF8_STRING); empty when it is not set.
    std::string Text(TWindowId window, const char* property) const;
    // The window that has the keyboard focus.
    TWindowId Focus() const;
    // Destroys a window, any client's, as xdotool windowclose does.
    void Destroy(TWindowId window) const;
    // Waits until the server has handled every request sent so far.
    void Sync() const;

    // The top-level windows the window manager lists whose _NET_WM_PID is pid.
    std::vector<TWindowId> WindowsOf(pid_t pid) const;
    // Where a window's top-left corner is on the screen.
    TPoint OnScreen(TWindowId window) const;
    // A window's size, without any frame; nothing when the window is gone.
    std::optional<TPoint> Size(TWindowId window) const;
    // A top-level window with the frame the window manager gave it, once it has framed it.
    struct TFrame {
        TPoint Place;
        TPoint Size;
    };
    std::optional<TFrame> Frame(TWindowId window) const;
    // Asks the window manager to make window the active one, as a task bar would.
    void Activate(TWindowId window) const;
    // The window the window manager takes for the active one; 0 when none.
    TWindowId ActiveWindow() const;
    // Asks for a top-level window's size to be size, as a user dragging its frame would.
    void Resize(TWindowId window, TPoint size) const;

private:
    struct TClose {
        void operator()(_XDisplay* display) const;
    };
    std::unique_ptr<_XDisplay, TClose> m_display;
};

} // namespace kit
