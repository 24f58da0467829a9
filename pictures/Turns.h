#pragma once

#include "TPixels.h"

// Quarter and half turns of a square picture, pixel for pixel.
TPixels TurnClockwise(const TPixels& picture);
TPixels TurnHalf(const TPixels& picture);
TPixels TurnCounterClockwise(const TPixels& picture);
