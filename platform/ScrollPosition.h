#pragma once

#include "ScrollBars.h"

#include <cstdint>

// Where a scroll bar stands, in the form's pixels, for a shell whose platform leaves the
// arithmetic to the program.

// What a click on a bar, or its thumb let go, asks of it.
enum class TScrollRequest { LineBack, LineOn, PageBack, PageOn, Thumb, ToStart, ToEnd };

// The position a bar moves to from `position`: an arrow moves it ScrollIncrement, a click beside
// the thumb a page, a released thumb to `thumb`; never past either end of the bar.
std::int64_t ScrolledPosition(const TScrollBar& bar, std::int64_t position, TScrollRequest request,
                              std::int64_t thumb = 0);

// Where a bar stands once it is decided anew (the client area resized, say): where it stood, as
// far as its new range allows; at the start once it no longer shows.
std::int64_t KeptPosition(const TScrollBar& bar, std::int64_t position);
