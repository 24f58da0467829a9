#pragma once

#include "TPixels.h"

#include <optional>
#include <ostream>
#include <string>

namespace kit {

// The layer's pixels, as the program draws them and as the kit reads them off a screen.
using ::TPixels;
using ::TRgb;

inline int Brightness(TRgb colour) {
    return colour.Red + colour.Green + colour.Blue;
}

// The shades that mark the toy's pictures: green stands clearly above red and blue in the tank,
// red far above green and blue in the shot.
bool IsGreen(TRgb colour);
bool IsRed(TRgb colour);
using TShade = bool (*)(TRgb);

struct TPoint {
    int X{0};
    int Y{0};

    bool operator==(const TPoint&) const = default;
    TPoint operator+(TPoint other) const { return {X + other.X, Y + other.Y}; }
    TPoint operator-(TPoint other) const { return {X - other.X, Y - other.Y}; }
};
std::ostream& operator<<(std::ostream& out, TPoint point);

inline TRgb At(const TPixels& pixels, TPoint point) {
    return pixels.At(point.X, point.Y);
}
// The rectangle of size at place, which must lie wholly inside.
TPixels Part(const TPixels& pixels, TPoint place, TPoint size);

// The pixels of one shade: how many there are and the corners of the box around them.
struct TShadeSurvey {
    int Count{0};
    TPoint TopLeft;
    TPoint BottomRight; // inclusive

    // Such as "61 red pixel(s) in (155,60)-(163,68)", or "nothing red".
    std::string Describe(const std::string& shade) const;
};
TShadeSurvey Survey(const TPixels& pixels, TShade shade);

// Where the one copy of picture stands in pixels, told by its pixels of the given shade: every
// pixel of that shade must be the picture's, and the picture must stand there whole, pixel for
// pixel. Nothing when that is not so.
std::optional<TPoint> FindOnly(const TPixels& pixels, const TPixels& picture, TShade shade);

// How many pixels of picture differ from the pixels under it at place; those off the edge count.
int Differing(const TPixels& pixels, const TPixels& picture, TPoint place);

} // namespace kit
