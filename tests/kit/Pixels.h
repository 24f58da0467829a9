#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kit {

struct TRgb {
    std::uint8_t Red{0};
    std::uint8_t Green{0};
    std::uint8_t Blue{0};

    bool operator==(const TRgb&) const = default;
    int Brightness() const { return Red + Green + Blue; }

    // As one word, 0xRRGGBB, the way the X server's 24-bit screen holds a pixel.
    static constexpr TRgb Of(std::uint32_t word) {
        return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                static_cast<std::uint8_t>(word)};
    }
    constexpr std::uint32_t Word() const {
        return std::uint32_t{Red} << 16 | std::uint32_t{Green} << 8 | Blue;
    }
};

// The shades that mark the toy's pictures: green stands clearly above red and blue in the tank,
// red far above green and blue in the shot.
bool IsGreen(TRgb colour);
bool IsRed(TRgb colour);
using TShade = bool (*)(TRgb);

struct TPoint {
    int X{0};
    int Y{0};

    bool operator==(const TPoint&) const = default;
    TPoint operator+(TPoint other) const { return {X + other.X, Y + other.Y}; }
    TPoint operator-(TPoint other) const { return {X - other.X, Y - other.Y}; }
};
std::ostream& operator<<(std::ostream& out, TPoint point);

// A rectangle of pixels, row by row from the top-left corner, each as TRgb::Word gives it.
class TPixels {
public:
    TPixels() = default;
    TPixels(int width, int height, std::vector<std::uint32_t> words);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    TRgb At(int x, int y) const {
        return TRgb::Of(m_words[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                static_cast<std::size_t>(x)]);
    }
    TRgb At(TPoint p) const { return At(p.X, p.Y); }
    // The rectangle of size at place, which must lie wholly inside.
    TPixels Part(TPoint place, TPoint size) const;

private:
    int m_width{0};
    int m_height{0};
    std::vector<std::uint32_t> m_words;
};

// The pixels of one shade: how many there are and the corners of the box around them.
struct TShadeSurvey {
    int Count{0};
    TPoint TopLeft;
    TPoint BottomRight; // inclusive

    // Such as "61 red pixel(s) in (155,60)-(163,68)", or "nothing red".
    std::string Describe(const std::string& shade) const;
};
TShadeSurvey Survey(const TPixels& pixels, TShade shade);

// Where the one copy of picture stands in pixels, told by its pixels of the given shade: every
// pixel of that shade must be the picture's, and the picture must stand there whole, pixel for
// pixel. Nothing when that is not so.
std::optional<TPoint> FindOnly(const TPixels& pixels, const TPixels& picture, TShade shade);

// How many pixels of picture differ from the pixels under it at place; those off the edge count.
int Differing(const TPixels& pixels, const TPixels& picture, TPoint place);

} // namespace kit
