#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

struct TRgb {
    std::uint8_t Red{0};
    std::uint8_t Green{0};
    std::uint8_t Blue{0};

    auto operator<=>(const TRgb&) const = default;
};

// The colour a fraction `amount` (0 to 1) of the way from `from` to `to`.
inline TRgb Mix(TRgb from, TRgb to, double amount) {
    auto channel = [amount](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * amount));
    };
    return {channel(from.Red, to.Red), channel(from.Green, to.Green), channel(from.Blue, to.Blue)};
}

// An opaque picture; x counts columns and y rows, both from 0 at the top-left corner.
class TDrawing {
public:
    TDrawing(int width, int height, TRgb fill = {})
        : m_width(width), m_height(height),
          m_pixels(static_cast<std::size_t>(width * height), fill) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    TRgb At(int x, int y) const { return m_pixels[Index(x, y)]; }
    void Set(int x, int y, TRgb colour) { m_pixels[Index(x, y)] = colour; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
               static_cast<std::size_t>(x);
    }

    int m_width{0};
    int m_height{0};
    std::vector<TRgb> m_pixels;
};
