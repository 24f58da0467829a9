#pragma once

#include <cstdint>

// A width and a height in pixels.
struct TSize {
    std::int64_t Width{0};
    std::int64_t Height{0};

    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};
