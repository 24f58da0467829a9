#pragma once

#include "TRgb.h"
#include "Types.h"

#include <cstdint>
#include <span>
#include <vector>

// An opaque picture's pixels, row by row from the top-left corner, each one 32-bit word
// 0xffRRGGBB, as Qt's RGB32 and most toolkits lay out 32-bit pixels: they draw straight from
// Words(). x counts columns and y rows.
class TPixels {
public:
    TPixels() = default;
    TPixels(Integer width, Integer height, TRgb fill = {})
        : m_width(width), m_height(height), m_words(Count(width, height), fill.Word()) {}
    // Words beyond the size are dropped, and words missing are black.
    TPixels(Integer width, Integer height, std::vector<std::uint32_t> words)
        : m_width(width), m_height(height), m_words(std::move(words)) {
        m_words.resize(Count(width, height), TRgb{}.Word());
    }

    Integer Width() const { return m_width; }
    Integer Height() const { return m_height; }
    TRgb At(Integer x, Integer y) const { return TRgb::Of(m_words[Index(x, y)]); }
    void Set(Integer x, Integer y, TRgb colour) { m_words[Index(x, y)] = colour.Word(); }
    std::span<const std::uint32_t> Words() const { return m_words; }

    bool operator==(const TPixels&) const = default;

private:
    static std::size_t Count(Integer width, Integer height) {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    std::size_t Index(Integer x, Integer y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
               static_cast<std::size_t>(x);
    }

    Integer m_width{0};
    Integer m_height{0};
    std::vector<std::uint32_t> m_words;
};
