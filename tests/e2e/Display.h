#pragma once

#include "XTypes.h"

#include <memory>
#include <string>
#include <vector>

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

private:
    struct TClose {
        void operator()(_XDisplay* display) const;
    };
    std::unique_ptr<_XDisplay, TClose> m_display;
};
