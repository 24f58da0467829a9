#include "CoverWindow.h"

#include <X11/Xlib.h>

namespace kit {

namespace {

Window Create(const TDisplay& display, TPoint place, TPoint size) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // The 24-bit screen's pixel: the colour without the alpha.
    attributes.background_pixel = TCoverWindow::Colour.Word() & 0xFFFFFF;
    return XCreateWindow(display.Get(), display.Root(), place.X, place.Y,
                         static_cast<unsigned>(size.X), static_cast<unsigned>(size.Y), 0,
                         CopyFromParent, InputOutput, CopyFromParent,
                         CWOverrideRedirect | CWBackPixel, &attributes);
}

} // namespace

TCoverWindow::TCoverWindow(const TDisplay& display, TPoint place, TPoint size)
    : m_display(display), m_window(Create(display, place, size)) {
    XMapRaised(display.Get(), m_window);
    display.Sync();
}

TCoverWindow::~TCoverWindow() {
    XDestroyWindow(m_display.Get(), m_window);
    m_display.Sync();
}

int TCoverWindow::CoveredPixels(const TPixels& pixels) {
    return Survey(pixels, [](TRgb c) { return c == Colour; }).Count;
}

} // namespace kit
