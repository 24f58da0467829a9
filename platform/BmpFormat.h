#pragma once

#include "TPixels.h"

#include <cstdint>
#include <span>
#include <vector>

// Reads a 24-bit uncompressed BMP file, stored bottom-up or top-down. Throws Exception when the
// bytes are anything else, or too short for the size they give.
TPixels DecodeBmp(std::span<const std::uint8_t> bytes);

// Writes a 24-bit uncompressed BMP file, bottom-up, at 72 pixels per inch.
std::vector<std::uint8_t> EncodeBmp(const TPixels& pixels);
