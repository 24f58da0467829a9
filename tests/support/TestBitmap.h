#pragma once

#include "BmpFormat.h"

#include <cstdint>
#include <vector>

// The bytes of a 24-bit uncompressed BMP file of the given size, every pixel one grey.
inline std::vector<std::uint8_t> MakeBmpFile(int width, int height, std::uint8_t grey = 128) {
    const std::uint32_t pixel = 0xff000000u | grey * 0x010101u;
    return EncodeBmp({width, height,
                      std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), pixel)});
}
