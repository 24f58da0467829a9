#pragma once

#include <algorithm>
#include <cstdint>

// A rectangle in pixels, right and bottom exclusive. Its edges are 64-bit so that a control
// anywhere in the 32-bit range, plus its size and its parent's offset, never overflows.
struct TRect {
    std::int64_t Left{0};
    std::int64_t Top{0};
    std::int64_t Right{0};
    std::int64_t Bottom{0};

    static constexpr TRect FromBounds(std::int64_t left, std::int64_t top, std::int64_t width,
                                      std::int64_t height) {
        return {left, top, left + width, top + height};
    }

    constexpr std::int64_t Width() const { return Right - Left; }
    constexpr std::int64_t Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    constexpr TRect Intersected(const TRect& other) const {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }
    constexpr TRect Offset(std::int64_t dx, std::int64_t dy) const {
        return {Left + dx, Top + dy, Right + dx, Bottom + dy};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
