#pragma once

#include "Outcome.h"
#include "Pictures.h"
#include "Pixels.h"

#include <optional>

namespace kit {

// What a look at the toy's panel shows, judged against the committed pictures.

struct TTankSighting {
    TDirection Facing;
    TPoint Place;
};
// The one tank picture on the panel, whole, and nothing else green. Nothing otherwise.
std::optional<TTankSighting> FindTank(const TPixels& panel, const TPictures& pictures);
TOutcome TankShown(const TPixels& panel, const TPictures& pictures, TDirection facing,
                   TPoint place);

// The one shot on the panel, whole, and nothing else red. Nothing otherwise.
std::optional<TPoint> FindShot(const TPixels& panel, const TPictures& pictures);
// Such as "61 red pixel(s) in (155,60)-(163,68)".
std::string DescribeRed(const TPixels& panel);

// A raised bevel one pixel wide: the top and left edges lighter than the face, the right and
// bottom edges darker, the line just inside them the face.
TOutcome Bevelled(const TPixels& panel);
// Nothing drawn on the panel: the bevel, and the face everywhere inside it.
TOutcome Blank(const TPixels& panel);

} // namespace kit
