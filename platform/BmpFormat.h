#pragma once

#include "Types.h"

#include <cstdint>
#include <span>
#include <vector>

// The pixels of a picture, rows top-down, each pixel 0xffRRGGBB: opaque, as Qt's RGB32 and most
// toolkits lay out 32-bit pixels.
struct TPixels {
    Integer Width{0};
    Integer Height{0};
    std::vector<std::uint32_t> Rows;

    std::uint32_t At(Integer x, Integer y) const {
        return Rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                    static_cast<std::size_t>(x)];
    }
};

// Reads a 24-bit uncompressed BMP file, stored bottom-up or top-down. Throws Exception when the
// bytes are anything else, or too short for the size they give.
TPixels DecodeBmp(std::span<const std::uint8_t> bytes);

// Writes a 24-bit uncompressed BMP file, bottom-up, at 72 pixels per inch.
std::vector<std::uint8_t> EncodeBmp(const TPixels& pixels);
