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

// A committed picture as the layer decodes it; each pixel 0xffRRGGBB.
class TPicture {
public:
    // Throws when the file is not a picture the layer can read.
    static TPicture Load(const std::filesystem::path& path);

    int Width() const { return m_pixels.Width; }
    int Height() const { return m_pixels.Height; }
    std::uint32_t Pixel(int x, int y) const { return m_pixels.At(x, y); }
    std::uint32_t Pixel(TPoint point) const { return Pixel(point.X, point.Y); }

private:
    TPixels m_pixels;
};

constexpr int Red(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 16 & 0xff);
}
constexpr int Green(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 8 & 0xff);
}
constexpr int Blue(std::uint32_t pixel) {
    return static_cast<int>(pixel & 0xff);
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

::testing::AssertionResult ColourIn(std::uint32_t actual, const TColourRange& range);

int DistinctColours(const TPicture& picture);
