#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The bytes of a 24-bit uncompressed BMP file of the given size, every pixel one grey.
inline std::vector<std::uint8_t> MakeBmpFile(int width, int height, std::uint8_t grey = 128) {
    const int rowSize = (width * 3 + 3) / 4 * 4;
    const auto fileSize = static_cast<std::uint32_t>(54 + rowSize * height);
    std::vector<std::uint8_t> file(fileSize, 0);
    auto put = [&](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            file[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, fileSize, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < height; ++y) {
        const auto row = file.begin() + 54 + std::ptrdiff_t{y} * rowSize;
        std::fill_n(row, width * 3, grey);
    }
    return file;
}
