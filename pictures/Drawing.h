#pragma once

#include "TPixels.h"

#include <cmath>
#include <cstdint>

// The colour a fraction `amount` (0 to 1) of the way from `from` to `to`.
inline TRgb Mix(TRgb from, TRgb to, double amount) {
    auto channel = [amount](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * amount));
    };
    return {channel(from.Red, to.Red), channel(from.Green, to.Green), channel(from.Blue, to.Blue)};
}
