#pragma once

#include "Pictures.h"
#include "Pixels.h"
#include "ToyDriver.h"
#include "ToyModel.h"

using kit::TDirection;
using kit::TPoint;

// A step of the given length in a direction, on the screen.
TPoint Step(TDirection direction, int length);

// Follows a real key-down in the toy's model. The shell passes the arrow keys and the space bar
// on with their own codes; every other key acts as one the toy does not act on.
void KeyDown(TToyModel& model, TKey key);
// Where the model's tank picture stands on the panel.
TPoint PicturePlace(const TToyModel& model);
// Where a shot fired now would start.
TPoint ShotStart(TToyModel model);
