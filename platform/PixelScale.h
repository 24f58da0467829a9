#pragma once

#include <cstdint>

// How many screen pixels show one pixel of the form across and down, for a screen of `ratio`
// screen pixels to each pixel the form was designed in: the whole number at or below the ratio,
// never less than one. Every picture pixel is then as wide as the next; a fractional scale
// would make some columns one pixel wider than others.
std::int64_t WholePixelScale(double ratio);
