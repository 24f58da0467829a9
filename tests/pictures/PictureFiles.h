#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Where the committed sprite pictures live, e.g. committedPicture("gt1") for gt1.bmp.
std::filesystem::path committedPicture(const std::string& name);

QImage loadPicture(const std::filesystem::path& path);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

struct Colour {
    int red, green, blue;
};

// Every colour whose channels lie between those of `low` and `high`.
struct ColourRange {
    Colour low, high;
};

ColourRange exactly(Colour colour);
ColourRange about(Colour colour, int tolerance = 10);

::testing::AssertionResult colourIn(QRgb actual, const ColourRange& range);

int distinctColours(const QImage& picture);
