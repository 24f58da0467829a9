#include "RaisedFace.h"

#include "TCanvas.h"

void PaintRaisedFace(TCanvas& canvas, const TRect& place, const TRect& clip) {
    const TRect shown = place.Intersected(clip);
    auto fill = [&](const TRect& area, TColor color) {
        const TRect visible = area.Intersected(shown);
        if (!visible.IsEmpty())
            canvas.FillRect(visible, color);
    };
    fill(place, TColor::clBtnFace);
    fill({place.Left, place.Top, place.Right, place.Top + 1}, TColor::clBtnHighlight);
    fill({place.Left, place.Top, place.Left + 1, place.Bottom}, TColor::clBtnHighlight);
    fill({place.Left, place.Bottom - 1, place.Right, place.Bottom}, TColor::clBtnShadow);
    fill({place.Right - 1, place.Top, place.Right, place.Bottom}, TColor::clBtnShadow);
}
