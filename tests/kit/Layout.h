#pragma once

#include "Pixels.h"

#include <filesystem>

namespace kit {

// The toy's window as its design data lays it out, read from the file the program embeds.
struct TLayout {
    // The window on the screen, frame included.
    TPoint WindowPlace;
    TPoint WindowSize;
    // The panel in the client area.
    TPoint PanelPlace;
    TPoint PanelSize;
    // The sprites' sizes: each tank picture's, and the shot's.
    TPoint TankSize;
    TPoint ShotSize;

    // The smallest client area that shows the whole panel without scroll bars.
    TPoint ScrollExtent() const { return PanelPlace + PanelSize; }
};

// Reads the layout from design data; throws when the file cannot be read or lacks a value.
TLayout ReadLayout(const std::filesystem::path& design);

} // namespace kit
