#pragma once

// The X types that these headers name, without Xlib's headers: their macros (None, Bool,
// KeyPress, ...) clash with names in GoogleTest and Qt. Sources include Xlib after their own
// headers, which bring those in.
struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's own name for Display

namespace kit {

using TWindowId = unsigned long; // an X window
using TKeySym = unsigned long;   // a keysym, such as XK_Left from <X11/keysym.h>

} // namespace kit
