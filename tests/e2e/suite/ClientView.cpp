#include "ClientView.h"

namespace {

// The first place from start, stepping by step, whose colour is not face; end when there is none.
int FirstNotFace(const kit::TPixels& pixels, kit::TPoint start, kit::TPoint step, int end) {
    const kit::TRgb face = pixels.At(0, 0);
    kit::TPoint at = start;
    for (int i = 0; i < end; ++i, at = at + step)
        if (kit::At(pixels, at) != face)
            return i;
    return end;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const TClientView& view) {
    out << "viewport " << view.Viewport << ", bars " << view.Bars << ", panel at ";
    if (view.PanelPlace)
        return out << *view.PanelPlace;
    return out << "nowhere";
}

TClientView ViewOf(const kit::TPixels& client) {
    const kit::TPoint size{client.Width(), client.Height()};
    // Row 2 and column 2 lie in the background above and left of the panel.
    const kit::TPoint viewport{FirstNotFace(client, {0, 2}, {1, 0}, size.X),
                               FirstNotFace(client, {2, 0}, {0, 1}, size.Y)};
    TClientView view{.Viewport = viewport, .Bars = size - viewport, .PanelPlace = std::nullopt};
    // The panel's light left and top edges, crossed halfway down and halfway across.
    const int left = FirstNotFace(client, {0, viewport.Y / 2}, {1, 0}, viewport.X);
    const int top = FirstNotFace(client, {viewport.X / 2, 0}, {0, 1}, viewport.Y);
    if (left < viewport.X && top < viewport.Y)
        view.PanelPlace = kit::TPoint{left, top};
    return view;
}
