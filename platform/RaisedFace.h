#pragma once

#include "TRect.h"

class TCanvas;

// A face in the button colour with a raised bevel one pixel wide inside `place`: highlighted
// along the top and left edges, shadowed along the right and bottom ones. Only what lies in
// `clip` is painted. Panels look so, and so do the parts of a scroll bar a page draws itself.
void PaintRaisedFace(TCanvas& canvas, const TRect& place, const TRect& clip);
