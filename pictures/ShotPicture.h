#pragma once

#include "TPixels.h"

// The 9 x 9 shot: a red ball filling the square, on an off-white background.
TPixels DrawShot();
