#pragma once

#include "Display.h"
#include "Pixels.h"

#include <optional>

namespace kit {

// The pixels of a rectangle of a window as the screen shows them, straight from the X server.
// Nothing when the window is gone or the rectangle is not wholly on it; throws
// std::runtime_error when the screen's pixels are not 24-bit colour in 32-bit words.
std::optional<TPixels> Grab(const TDisplay& display, TWindowId window, TPoint place, TPoint size);

} // namespace kit
