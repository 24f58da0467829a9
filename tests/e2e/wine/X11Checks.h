#pragma once

#include "Display.h"
#include "XTypes.h"

// What the Wine driver asks of the X server beyond the kit.

// Whether another client (the window manager) holds a grab of key with Alt on the root window:
// a grab of ours then fails.
bool KeyGrabbedByAnother(const kit::TDisplay& display, kit::TKeySym key);
// Whether a window's _NET_WM_STATE holds state (_NET_WM_STATE_HIDDEN, say).
bool HasWindowState(const kit::TDisplay& display, kit::TWindowId window, const char* state);
