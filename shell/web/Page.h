#pragma once

#include "CanvasPlacement.h"
#include "PageWindow.h"
#include "PixelCanvas.h"
#include "TSize.h"

#include <cstdint>
#include <string>

// The page around the program (index.html): its title, the caption above the client area, the
// client area's canvas and the error box. All of the JavaScript that the program calls is here;
// the page's own (start.js, touch-keys.js) starts the program and makes keys of touches.
namespace page {

void SetTitle(const std::string& title);
// The button colours of the page's style sheet.
TPixelColours ButtonColours();
void SetCaption(const std::string& caption);

// The room the page leaves the client area (#room: the page less the caption line and, where
// they show, the touch keys), in the page's viewport, and the screen's device pixel ratio.
struct TRoom {
    TCssBox Box;
    double Ratio{1};
};
TRoom MeasureRoom();

// The client area's canvas (#client), placed in the room so that each canvas pixel is a whole
// number of device pixels.
class TCanvasSurface final : public TClientSurface {
public:
    void Place(const TCanvasPlacement& placement) { m_placement = placement; }
    const TCanvasPlacement& Placement() const { return m_placement; }

    void SizeTo(TSize size) override;
    void Put(const TFrameBuffer& buffer, const TRect& area) override;

private:
    TCanvasPlacement m_placement;
};
// Tells whoever watches the page that the first frame is drawn.
void MarkReady();

// The page's modal error box, over the whole page: while it is up nothing else takes input.
void ShowErrorBox(const std::string& caption, const std::string& text);
void CloseErrorBox();

} // namespace page
