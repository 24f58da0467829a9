#pragma once

#include "TPixels.h"

// The 25 x 25 tank seen from above with its barrel pointing up, on an off-white background.
// It is symmetric left to right about column 12, the line of the barrel.
TPixels DrawTank();
