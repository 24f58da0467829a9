#pragma once

#include <cstdint>
#include <string>

// What the program takes from the way it was started. Toolkit-free, so that the rules can be
// tested on their own.

// The show command for the main window from the one the starter asked for: maximised for 3
// (SW_SHOWMAXIMIZED), minimised without activation for 7 (SW_SHOWMINNOACTIVE), normal otherwise.
int MainWindowShowCommand(int requested);

// How many device pixels a pixel of the form takes at dpi dots per inch: whole multiples of 96,
// so that pictures stay crisp, never less than one.
std::int64_t PixelScaleForDpi(int dpi);
