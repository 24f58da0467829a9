#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Where the committed sprite pictures live, e.g. CommittedPicture("gt1") for gt1.bmp.
std::filesystem::path CommittedPicture(const std::string& name);

QImage LoadPicture(const std::filesystem::path& path);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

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

::testing::AssertionResult ColourIn(QRgb actual, const TColourRange& range);

int DistinctColours(const QImage& picture);
