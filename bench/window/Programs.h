#pragma once

#include "Layout.h"
#include "Pixels.h"

#include <filesystem>
#include <string>

// A rectangle of a window's client area.
struct TArea {
    kit::TPoint Place;
    kit::TPoint Size;

    int Right() const { return Place.X + Size.X - 1; }
};

// A program that the probe measures, and where on its client area it shows what it does.
struct TProgramUnderTest {
    std::string Label;
    std::filesystem::path Path;
    // The first frame is drawn once at least StartPixels pixels of StartSprite are of that Shade.
    TArea StartSprite;
    kit::TShade Shade;
    int StartPixels;
    // Where a press of Right or Left changes pixels.
    TArea KeyWatch;
};

TProgramUnderTest OurToy(const std::filesystem::path& path, const kit::TLayout& layout);
// A yardstick: a bare window that shows a square where the toy's shot starts and moves it as the
// toy moves its shot.
TProgramUnderTest BareWindow(std::string label, const std::filesystem::path& path,
                             const kit::TLayout& layout);

// What both show the same way, in client-area pixels: after one step right, the space bar puts
// the shot (the square) at Start and it flies right along Row, out of sight past Row's right end.
struct TShotCourse {
    kit::TPoint Start;
    TArea Row;
};
TShotCourse ShotCourse(const kit::TLayout& layout);
