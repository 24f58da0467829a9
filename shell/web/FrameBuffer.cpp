#include "FrameBuffer.h"

#include <algorithm>

void TFrameBuffer::Resize(TSize size) {
    m_size = {std::max<std::int64_t>(0, size.Width), std::max<std::int64_t>(0, size.Height)};
    m_pixels =
        std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(m_size.Width * m_size.Height));
}

std::uint32_t TFrameBuffer::Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // WebAssembly is little-endian: the lowest byte comes first in memory.
    return 0xff000000u | std::uint32_t{blue} << 16 | std::uint32_t{green} << 8 | red;
}

std::uint32_t TFrameBuffer::FromArgb(std::uint32_t argb) {
    return Rgba(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                static_cast<std::uint8_t>(argb));
}

void TFrameBuffer::Fill(const TRect& area, std::uint32_t pixel) {
    const TRect inside = area.Intersected(Bounds());
    if (inside.IsEmpty())
        return;
    // One row pixel by pixel, the others copies of it: a copy is one bulk-memory instruction,
    // where a fill is a loop. The first frame fills the whole client area, then the panel.
    std::uint32_t* const first = Row(inside.Top) + inside.Left;
    const auto width = static_cast<std::size_t>(inside.Width());
    std::fill_n(first, width, pixel);
    for (std::int64_t y = inside.Top + 1; y < inside.Bottom; ++y)
        std::copy_n(first, width, Row(y) + inside.Left);
}
