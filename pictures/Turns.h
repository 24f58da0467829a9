#pragma once

#include "Image.h"

// Quarter and half turns of a square picture, pixel for pixel.
Image turnClockwise(const Image& picture);
Image turnHalf(const Image& picture);
Image turnCounterClockwise(const Image& picture);
