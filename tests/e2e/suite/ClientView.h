#pragma once

#include "Pixels.h"

#include <optional>
#include <ostream>

// What a look at the whole client area shows of its scrolling: where the scroll bars leave off
// and where the panel stands. The window's background shows above and left of the panel at any
// scroll position the toy allows, so the bars are told by where that background stops.
struct TClientView {
    // The part of the client area the bars leave, from its top-left corner.
    kit::TPoint Viewport;
    // How thick the bars are, where they show: the client area's size less the viewport's.
    kit::TPoint Bars;
    // The panel's top-left corner in the client area, told by its bevel.
    std::optional<kit::TPoint> PanelPlace;

    bool Horizontal() const { return Bars.Y > 0; }
    bool Vertical() const { return Bars.X > 0; }
};
std::ostream& operator<<(std::ostream& out, const TClientView& view);

TClientView ViewOf(const kit::TPixels& client);
