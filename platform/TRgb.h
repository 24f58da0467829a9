#pragma once

#include <compare>
#include <cstdint>

// A pixel's colour: red, green and blue, 0 to 255 each.
struct TRgb {
    std::uint8_t Red{0};
    std::uint8_t Green{0};
    std::uint8_t Blue{0};

    auto operator<=>(const TRgb&) const = default;

    // From a 32-bit pixel 0x..RRGGBB; its top byte, the alpha where there is one, is left out.
    static constexpr TRgb Of(std::uint32_t word) {
        return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                static_cast<std::uint8_t>(word)};
    }
    // As an opaque 32-bit pixel, 0xffRRGGBB.
    constexpr std::uint32_t Word() const {
        return 0xff000000u | std::uint32_t{Red} << 16 | std::uint32_t{Green} << 8 | Blue;
    }
};
