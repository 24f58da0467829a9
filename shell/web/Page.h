#pragma once

#include "PageWindow.h"
#include "PixelCanvas.h"
#include "TSize.h"

#include <cstdint>
#include <string>

// The page around the program (index.html): its title, the caption above the client area, the
// client area's canvas and the error box, which the program reaches through the JavaScript here
// (EM_JS). The page's own script, which fetches the program's code while the program's script
// loads, is in index.html and pre.js.in.
namespace page {

void SetTitle(const std::string& title);
// The button colours of the page's style sheet.
TPixelColours ButtonColours();
void SetCaption(const std::string& caption);

// The room the page leaves the client area: its inner size less the caption's height.
TSize ClientRoom();
// Where the client area's top-left corner lies in the page's viewport.
std::int64_t ClientTop();
// The client area's canvas (#client), one canvas pixel to one CSS pixel.
class TCanvasSurface final : public TClientSurface {
public:
    void SizeTo(TSize size) override;
    void Put(const TFrameBuffer& buffer, const TRect& area) override;
};
// Tells whoever watches the page that the first frame is drawn.
void MarkReady();

// The page's modal error box, over the whole page: while it is up nothing else takes input.
void ShowErrorBox(const std::string& caption, const std::string& text);
void CloseErrorBox();

} // namespace page
