#pragma once

#include "TPixels.h"

// The program has no icon of its own design: this is a generic application's, a window with a
// caption bar on the desktop's button face, drawn at any size from 16 pixels up.
TPixels DrawAppIcon(int size);
