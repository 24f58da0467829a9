#include "TPanel.h"

#include "RaisedFace.h"

void TPanel::Paint(TCanvas& canvas, std::int64_t originLeft, std::int64_t originTop,
                   const TRect& clip) const {
    const TRect place = BoundsRect().Offset(originLeft, originTop);
    const TRect shown = place.Intersected(clip);
    if (shown.IsEmpty())
        return;
    PaintRaisedFace(canvas, place, shown);
    PaintControls(canvas, place.Left, place.Top, shown);
}
