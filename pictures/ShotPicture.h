#pragma once

#include "Image.h"

// The 9 x 9 shot: a red ball filling the square, on an off-white background.
Image drawShot();
