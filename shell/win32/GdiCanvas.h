#pragma once

#include "TCanvas.h"

#include <windows.h>

// The layer's canvas on a GDI device context. A pixel of the form is scale x scale device
// pixels; the device context's (0, 0) shows the form's pixel origin (unscrolled coordinates).
class TGdiCanvas final : public TCanvas {
public:
    struct TOrigin {
        std::int64_t Left{0};
        std::int64_t Top{0};
    };

    TGdiCanvas(HDC dc, TOrigin origin, std::int64_t scale);

    // The system's colours for button faces, their highlight and their shadow.
    void FillRect(const TRect& area, TColor color) override;
    // Copied unscaled at 96 dpi, each pixel scale x scale above it: never smoothed.
    void DrawBitmap(const TRect& target, const TBitmap& picture, std::int64_t sourceLeft,
                    std::int64_t sourceTop) override;

private:
    RECT DeviceRect(const TRect& area) const;

    HDC m_dc;
    TOrigin m_origin;
    std::int64_t m_scale;
};
