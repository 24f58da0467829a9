#pragma once

#include "Display.h"
#include "XTypes.h"

namespace kit {

// Counts the key-downs of one key that the X server delivers to a window, by listening on the
// window as a second client: the server sends key events to every client that asks for them.
class TKeyWatch {
public:
    TKeyWatch(const TDisplay& display, TWindowId window, unsigned char keycode);
    ~TKeyWatch();
    TKeyWatch(const TKeyWatch&) = delete;
    TKeyWatch& operator=(const TKeyWatch&) = delete;

    // How many the server has delivered up to now.
    int KeyDowns();

private:
    const TDisplay& m_display;
    TWindowId m_window;
    unsigned char m_keycode;
    int m_keyDowns{0};
};

} // namespace kit
