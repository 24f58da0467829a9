#include "X11Checks.h"

#include <X11/Xlib.h>
#include <algorithm>

namespace {

bool g_refused = false;

int NoteRefusal(Display*, XErrorEvent* error) {
    g_refused = g_refused || error->error_code == BadAccess;
    return 0;
}

} // namespace

bool KeyGrabbedByAnother(const kit::TDisplay& display, kit::TKeySym key) {
    display.Sync();
    g_refused = false;
    const auto previous = XSetErrorHandler(&NoteRefusal);
    const int code = XKeysymToKeycode(display.Get(), key);
    XGrabKey(display.Get(), code, Mod1Mask, display.Root(), False, GrabModeAsync, GrabModeAsync);
    display.Sync();
    const bool refused = g_refused;
    if (!refused)
        XUngrabKey(display.Get(), code, Mod1Mask, display.Root());
    display.Sync();
    XSetErrorHandler(previous);
    return refused;
}

bool HasWindowState(const kit::TDisplay& display, kit::TWindowId window, const char* state) {
    const Atom wanted = XInternAtom(display.Get(), state, False);
    return std::ranges::count(display.Numbers(window, "_NET_WM_STATE"), wanted) > 0;
}
