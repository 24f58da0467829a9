#include "GdiCanvas.h"

#include "TBitmap.h"

namespace {

// The system's colours for button faces, their highlight and their shadow.
constexpr TButtonColours<int> SystemColours{COLOR_BTNFACE, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};

} // namespace

TGdiCanvas::TGdiCanvas(HDC dc, TOrigin origin, std::int64_t scale)
    : m_dc(dc), m_origin(origin), m_scale(scale) {}

// The layer hands over rectangles clipped to the area being repainted, which lies in the client
// area, so they fit GDI's 32-bit coordinates.
RECT TGdiCanvas::DeviceRect(const TRect& area) const {
    return {static_cast<LONG>((area.Left - m_origin.Left) * m_scale),
            static_cast<LONG>((area.Top - m_origin.Top) * m_scale),
            static_cast<LONG>((area.Right - m_origin.Left) * m_scale),
            static_cast<LONG>((area.Bottom - m_origin.Top) * m_scale)};
}

void TGdiCanvas::FillRect(const TRect& area, TColor color) {
    const RECT rect = DeviceRect(area);
    ::FillRect(m_dc, &rect, GetSysColorBrush(SystemColours.Of(color)));
}

void TGdiCanvas::DrawBitmap(const TRect& target, const TBitmap& picture, std::int64_t sourceLeft,
                            std::int64_t sourceTop) {
    const TPixels& pixels = *picture.Pixels();
    // The layer's 0xffRRGGBB pixels are a 32-bit top-down DIB as they lie. The DIB starts at the
    // first row drawn, so that its y needs no reading bottom-up or top-down.
    const auto rows = static_cast<LONG>(target.Height());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = pixels.Width();
    info.bmiHeader.biHeight = -rows;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const std::uint32_t* firstRow =
        pixels.Words().data() +
        static_cast<std::size_t>(sourceTop) * static_cast<std::size_t>(pixels.Width());
    const RECT rect = DeviceRect(target);
    SetStretchBltMode(m_dc, COLORONCOLOR);
    StretchDIBits(m_dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                  static_cast<int>(sourceLeft), 0, static_cast<int>(target.Width()), rows, firstRow,
                  &info, DIB_RGB_COLORS, SRCCOPY);
}
