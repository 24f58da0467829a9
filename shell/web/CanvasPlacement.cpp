#include "CanvasPlacement.h"

#include "PixelScale.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes the browser gives as fractions of a CSS pixel come out a hair off whole device pixels.
constexpr double Slack = 1e-6;

} // namespace

TCanvasPlacement PlaceCanvas(const TCssBox& room, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const std::int64_t scale = WholePixelScale(ratio);
    // The room in device pixels, from the page's corner; the canvas starts on the first whole one.
    const double first = std::ceil(room.Left * ratio - Slack);
    const double top = std::ceil(room.Top * ratio - Slack);
    const double right = std::floor((room.Left + room.Width) * ratio + Slack);
    const double bottom = std::floor((room.Top + room.Height) * ratio + Slack);
    const auto pixels = [scale](double from, double to) {
        return std::max<std::int64_t>(0, static_cast<std::int64_t>(to - from) / scale);
    };
    TCanvasPlacement placement;
    placement.Pixels = {pixels(first, right), pixels(top, bottom)};
    placement.Ratio = ratio;
    placement.Scale = scale;
    placement.Left = first / ratio - room.Left;
    placement.Top = top / ratio - room.Top;
    placement.Width = static_cast<double>(placement.Pixels.Width * scale) / ratio;
    placement.Height = static_cast<double>(placement.Pixels.Height * scale) / ratio;
    return placement;
}

TClientPoint ClientPointAt(const TCanvasPlacement& placement, double x, double y) {
    const double perCss = placement.Ratio / static_cast<double>(placement.Scale);
    return {static_cast<std::int64_t>(std::floor(x * perCss + Slack)),
            static_cast<std::int64_t>(std::floor(y * perCss + Slack))};
}
