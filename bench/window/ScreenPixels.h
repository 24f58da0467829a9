#pragma once

#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

// A rectangle of the screen read back from the X server, one 0xRRGGBB value per pixel, row by
// row. The area is in the coordinates of the window it was read for.
struct TScreenPixels {
    QRect Area;
    std::vector<std::uint32_t> Rgb;

    // Colours told apart as the end-to-end test does: a clear green, and a clear red.
    static bool IsGreen(std::uint32_t rgb);
    static bool IsRed(std::uint32_t rgb);

    template <class Predicate> int Count(Predicate predicate) const {
        int count = 0;
        for (std::uint32_t pixel : Rgb)
            count += predicate(pixel) ? 1 : 0;
        return count;
    }
    // The x of the leftmost red pixel in any row, if any is red.
    std::optional<int> LeftmostRed() const;

    friend bool operator==(const TScreenPixels&, const TScreenPixels&) = default;
};
