#pragma once

#include "TSize.h"

#include <cstdint>
#include <string>

// The page around the program (index.html): its title, the caption above the client area, the
// client area's canvas and the error box. All of the shell's JavaScript is here.
namespace page {

void SetTitle(const std::string& title);
void SetCaption(const std::string& caption);

// The room the page leaves the client area: its inner size less the caption's height.
TSize ClientRoom();
// Where the client area's top-left corner lies in the page's viewport.
std::int64_t ClientTop();
// Sizes the canvas, one canvas pixel to one CSS pixel.
void SizeCanvas(TSize size);
// Copies an area of `pixels` (RGBA rows of the canvas's width and height) onto the canvas.
void PutPixels(const std::uint8_t* pixels, TSize size, std::int64_t left, std::int64_t top,
               std::int64_t width, std::int64_t height);
// Tells whoever watches the page that the first frame is drawn.
void MarkReady();

// The page's modal error box, over the whole page: while it is up nothing else takes input.
void ShowErrorBox(const std::string& caption, const std::string& text);
void CloseErrorBox();

} // namespace page
