#include "PixelCanvas.h"

#include "TBitmap.h"

TPixelCanvas::TPixelCanvas(TFrameBuffer& buffer, const TPixelColours& colours,
                           std::int64_t scrollLeft, std::int64_t scrollTop)
    : m_buffer(buffer), m_colours(colours), m_scrollLeft(scrollLeft), m_scrollTop(scrollTop) {}

void TPixelCanvas::FillRect(const TRect& area, TColor color) {
    m_buffer.Fill(area.Offset(-m_scrollLeft, -m_scrollTop), m_colours.Of(color));
}

void TPixelCanvas::DrawBitmap(const TRect& target, const TBitmap& picture, std::int64_t sourceLeft,
                              std::int64_t sourceTop) {
    const TPixels* pixels = picture.Pixels();
    if (!pixels)
        return;
    const TRect shown = target.Offset(-m_scrollLeft, -m_scrollTop);
    const TRect inside =
        shown.Intersected(m_buffer.Bounds())
            .Intersected(TRect::FromBounds(shown.Left - sourceLeft, shown.Top - sourceTop,
                                           pixels->Width(), pixels->Height()));
    for (std::int64_t y = inside.Top; y < inside.Bottom; ++y) {
        std::uint32_t* row = m_buffer.Row(y);
        const auto pictureY = static_cast<Integer>(y - shown.Top + sourceTop);
        for (std::int64_t x = inside.Left; x < inside.Right; ++x)
            row[x] = TFrameBuffer::FromArgb(
                pixels->At(static_cast<Integer>(x - shown.Left + sourceLeft), pictureY).Word());
    }
}
