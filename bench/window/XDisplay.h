#pragma once

#include "ScreenPixels.h"

#include <QRect>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Xlib's own names stay in the source file: its macros (None, Bool, KeyPress, ...) clash with Qt.
struct _XDisplay;
using TXWindow = unsigned long;
using TKeySymbol = unsigned long;

// The probe's connection to the X server the programs run on: it finds a program's window, reads
// back what the screen shows of it and types on the keyboard with the XTEST extension.
class TXDisplay {
public:
    explicit TXDisplay(const std::string& name);

    bool HasWindowManager() const;
    // A small window of the probe's own, mapped at once. The window manager frames it once it
    // has started: it takes the window out of the root window into a frame of its own.
    TXWindow MapTrialWindow() const;
    bool IsFramed(TXWindow window) const;
    void DestroyWindow(TXWindow window) const;
    // The viewable window titled title that belongs to process pid, if there is one yet.
    std::optional<TXWindow> FindWindow(pid_t pid, std::string_view title) const;
    // Asks for the keyboard focus for window, through the window manager if there is one.
    void Focus(TXWindow window) const;
    bool HasFocus(TXWindow window) const;
    // What the screen shows of area, given in window's own coordinates; nothing if the window
    // is gone or the area is not wholly on the screen.
    std::optional<TScreenPixels> Grab(TXWindow window, const QRect& area) const;
    // Key events as the keyboard would make them; each has reached the X server on return.
    void PressKey(TKeySymbol key) const;
    void ReleaseKey(TKeySymbol key) const;

private:
    struct TCloser {
        void operator()(_XDisplay* display) const;
    };
    void FakeKey(TKeySymbol key, bool down) const;

    std::unique_ptr<_XDisplay, TCloser> m_display;
};
