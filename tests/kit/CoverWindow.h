#pragma once

#include "Display.h"
#include "Pixels.h"

namespace kit {

// A window of ours over a part of the screen, in a colour the toy never shows, for as long as
// this lives. The window manager leaves it alone.
class TCoverWindow {
public:
    static constexpr TRgb Colour{255, 0, 255};

    TCoverWindow(const TDisplay& display, TPoint place, TPoint size);
    ~TCoverWindow();
    TCoverWindow(const TCoverWindow&) = delete;
    TCoverWindow& operator=(const TCoverWindow&) = delete;

    // How many of pixels are in the cover's colour.
    static int CoveredPixels(const TPixels& pixels);

private:
    const TDisplay& m_display;
    TWindowId m_window;
};

} // namespace kit
