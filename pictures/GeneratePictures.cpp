// Draws the tank and shot sprites and writes them as BMP files into the given folder:
// gt1 (barrel up), gt2 (right), gt3 (down), gt4 (left) and gbull (the shot); and the
// application icon the page offers for installing it, as PNG files at 192 and 512 pixels.

#include "AppIcon.h"
#include "BmpFile.h"
#include "PngFile.h"
#include "ShotPicture.h"
#include "TankPicture.h"
#include "Turns.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate_pictures <output-dir>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const TPixels tank = DrawTank();
        WriteBmp(tank, folder / "gt1.bmp");
        WriteBmp(TurnClockwise(tank), folder / "gt2.bmp");
        WriteBmp(TurnHalf(tank), folder / "gt3.bmp");
        WriteBmp(TurnCounterClockwise(tank), folder / "gt4.bmp");
        WriteBmp(DrawShot(), folder / "gbull.bmp");
        for (const int size : {192, 512})
            WritePng(DrawAppIcon(size), folder / ("icon-" + std::to_string(size) + ".png"));
    } catch (const std::exception& error) {
        std::cerr << "generate_pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
