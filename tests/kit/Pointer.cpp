#include "Pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace kit {

void TPointer::MoveTo(TPoint place) {
    XTestFakeMotionEvent(m_display.Get(), -1, place.X, place.Y, CurrentTime);
    m_display.Sync();
}

void TPointer::Click(unsigned button) {
    XTestFakeButtonEvent(m_display.Get(), button, True, CurrentTime);
    XTestFakeButtonEvent(m_display.Get(), button, False, CurrentTime);
    m_display.Sync();
}

void TPointer::Press(unsigned button) {
    XTestFakeButtonEvent(m_display.Get(), button, True, CurrentTime);
    m_display.Sync();
}

void TPointer::Release(unsigned button) {
    XTestFakeButtonEvent(m_display.Get(), button, False, CurrentTime);
    m_display.Sync();
}

} // namespace kit
