#include "Pixels.h"

#include <sstream>

namespace kit {

bool IsGreen(TRgb c) {
    return c.Green > c.Red + 25 && c.Green > c.Blue + 25;
}

bool IsRed(TRgb c) {
    return c.Red > c.Green + 60 && c.Red > c.Blue + 60;
}

std::ostream& operator<<(std::ostream& out, TPoint point) {
    return out << '(' << point.X << ',' << point.Y << ')';
}

TPixels Part(const TPixels& pixels, TPoint place, TPoint size) {
    std::vector<std::uint32_t> words;
    words.reserve(static_cast<std::size_t>(size.X) * static_cast<std::size_t>(size.Y));
    for (int y = place.Y; y < place.Y + size.Y; ++y) {
        const auto row =
            pixels.Words().begin() + static_cast<std::ptrdiff_t>(y) * pixels.Width() + place.X;
        words.insert(words.end(), row, row + size.X);
    }
    return {size.X, size.Y, std::move(words)};
}

std::string TShadeSurvey::Describe(const std::string& shade) const {
    if (Count == 0)
        return "nothing " + shade;
    std::ostringstream text;
    text << Count << ' ' << shade << " pixel(s) in " << TopLeft << '-' << BottomRight;
    return text.str();
}

TShadeSurvey Survey(const TPixels& pixels, TShade shade) {
    TShadeSurvey survey;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (!shade(pixels.At(x, y)))
                continue;
            if (survey.Count++ == 0) {
                survey.TopLeft = survey.BottomRight = {x, y};
                continue;
            }
            survey.TopLeft = {std::min(survey.TopLeft.X, x), std::min(survey.TopLeft.Y, y)};
            survey.BottomRight = {std::max(survey.BottomRight.X, x),
                                  std::max(survey.BottomRight.Y, y)};
        }
    }
    return survey;
}

int Differing(const TPixels& pixels, const TPixels& picture, TPoint place) {
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const TPoint at = place + TPoint{x, y};
            const bool inside =
                at.X >= 0 && at.Y >= 0 && at.X < pixels.Width() && at.Y < pixels.Height();
            if (!inside || At(pixels, at) != picture.At(x, y))
                ++differing;
        }
    }
    return differing;
}

std::optional<TPoint> FindOnly(const TPixels& pixels, const TPixels& picture, TShade shade) {
    const TShadeSurvey seen = Survey(pixels, shade);
    const TShadeSurvey own = Survey(picture, shade);
    if (seen.Count == 0 || seen.Count != own.Count)
        return std::nullopt;
    const TPoint place = seen.TopLeft - own.TopLeft;
    if (seen.BottomRight - place != own.BottomRight || Differing(pixels, picture, place) != 0)
        return std::nullopt;
    return place;
}

} // namespace kit
