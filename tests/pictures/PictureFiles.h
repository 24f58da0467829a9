#pragma once

#include "BmpFormat.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Where the committed sprite pictures live, e.g. CommittedPicture("gt1") for gt1.bmp.
std::filesystem::path CommittedPicture(const std::string& name);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

struct TPoint {
    int X{0};
    int Y{0};

    TPoint operator+(TPoint other) const { return {X + other.X, Y + other.Y}; }
    TPoint operator*(int factor) const { return {X * factor, Y * factor}; }
};

// A committed picture as the layer decodes it. Throws when the file is not a picture the layer
// can read.
TPixels LoadPicture(const std::filesystem::path& path);
inline TRgb At(const TPixels& picture, TPoint point) {
    return picture.At(point.X, point.Y);
}
// As a failing check shows a pixel.
inline void PrintTo(const TRgb& colour, std::ostream* out) {
    *out << '(' << int{colour.Red} << ", " << int{colour.Green} << ", " << int{colour.Blue} << ')';
}

// A colour's red, green and blue channels.
struct TChannels {
    int Red, Green, Blue;
};

// Every colour whose channels lie between those of `Low` and `High`.
struct TColourRange {
    TChannels Low, High;
};

TColourRange Exactly(TChannels colour);
TColourRange About(TChannels colour, int tolerance = 10);

::testing::AssertionResult ColourIn(TRgb actual, const TColourRange& range);

int DistinctColours(const TPixels& picture);
