#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Unsigned numbers of one to four bytes, least significant byte first, as BMP files store them.
inline std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at,
                                      int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

inline void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
