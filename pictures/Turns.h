#pragma once

#include "Drawing.h"

// Quarter and half turns of a square picture, pixel for pixel.
TDrawing TurnClockwise(const TDrawing& picture);
TDrawing TurnHalf(const TDrawing& picture);
TDrawing TurnCounterClockwise(const TDrawing& picture);
