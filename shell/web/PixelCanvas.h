#pragma once

#include "FrameBuffer.h"
#include "TCanvas.h"

#include <cstdint>

// The desktop's button colours, as pixels: on the page, those of its style sheet (index.html).
using TPixelColours = TButtonColours<std::uint32_t>;

// The layer's canvas on the frame buffer. The controls paint in the form's coordinates; the
// buffer shows them shifted by the scroll position.
class TPixelCanvas final : public TCanvas {
public:
    TPixelCanvas(TFrameBuffer& buffer, const TPixelColours& colours, std::int64_t scrollLeft,
                 std::int64_t scrollTop);

    void FillRect(const TRect& area, TColor color) override;
    void DrawBitmap(const TRect& target, const TBitmap& picture, std::int64_t sourceLeft,
                    std::int64_t sourceTop) override;

private:
    TFrameBuffer& m_buffer;
    const TPixelColours& m_colours;
    std::int64_t m_scrollLeft;
    std::int64_t m_scrollTop;
};
