#pragma once

#include "Types.h"

#include <cstdint>

// Adds in two's complement, so that a position past the 32-bit limit wraps around instead of
// overflowing. Unsigned arithmetic wraps by definition, and since C++20 converting the result
// back to a signed type is defined as modular too.
constexpr Integer WrapAdd(Integer value, Integer delta) {
    return static_cast<Integer>(static_cast<std::uint32_t>(value) +
                                static_cast<std::uint32_t>(delta));
}
