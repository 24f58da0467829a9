#include "KeyWatch.h"

#include <X11/Xlib.h>

namespace kit {

TKeyWatch::TKeyWatch(const TDisplay& display, TWindowId window, unsigned char keycode)
    : m_display(display), m_window(window), m_keycode(keycode) {
    XSelectInput(display.Get(), window, KeyPressMask);
    display.Sync();
}

TKeyWatch::~TKeyWatch() {
    XSelectInput(m_display.Get(), m_window, NoEventMask);
    m_display.Sync();
}

int TKeyWatch::KeyDowns() {
    // The server sends its events before its answer to the sync.
    m_display.Sync();
    XEvent event;
    while (XCheckTypedWindowEvent(m_display.Get(), m_window, KeyPress, &event))
        m_keyDowns += event.xkey.keycode == m_keycode;
    return m_keyDowns;
}

} // namespace kit
