#include "ScreenPixels.h"

namespace {

int Red(std::uint32_t rgb) {
    return static_cast<int>((rgb >> 16) & 0xff);
}
int Green(std::uint32_t rgb) {
    return static_cast<int>((rgb >> 8) & 0xff);
}
int Blue(std::uint32_t rgb) {
    return static_cast<int>(rgb & 0xff);
}

} // namespace

bool TScreenPixels::IsGreen(std::uint32_t rgb) {
    return Green(rgb) > Red(rgb) + 25 && Green(rgb) > Blue(rgb) + 25;
}

bool TScreenPixels::IsRed(std::uint32_t rgb) {
    return Red(rgb) > Green(rgb) + 60 && Red(rgb) > Blue(rgb) + 60;
}

std::optional<int> TScreenPixels::LeftmostRed() const {
    const auto width = static_cast<std::size_t>(Area.width());
    std::optional<std::size_t> column;
    for (std::size_t i = 0; i < Rgb.size(); ++i)
        if (IsRed(Rgb[i]) && (!column || i % width < *column))
            column = i % width;
    if (!column)
        return std::nullopt;
    return Area.left() + static_cast<int>(*column);
}
