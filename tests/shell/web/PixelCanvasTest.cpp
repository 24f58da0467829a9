#include "PixelCanvas.h"

#include "BmpFormat.h"
#include "TBitmap.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The bytes of a pixel as the canvas takes them: R, G, B, A.
std::array<std::uint8_t, 4> BytesAt(const TFrameBuffer& buffer, std::int64_t x, std::int64_t y) {
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), buffer.Bytes() + (y * buffer.Size().Width + x) * 4, 4);
    return bytes;
}

// A 3 x 2 picture whose pixels are 0xff0000XY for column X and row Y.
TBitmap Numbered() {
    TPixels pixels(3, 2);
    for (std::uint8_t y = 0; y < 2; ++y)
        for (std::uint8_t x = 0; x < 3; ++x)
            pixels.Set(x, y, {0, 0, static_cast<std::uint8_t>(x << 4 | y)});
    return TBitmap::FromBmpFile(EncodeBmp(pixels));
}

// Colours whose bytes tell them apart.
const TPixelColours kColours{TFrameBuffer::Rgba(0xef, 0xee, 0xed),
                             TFrameBuffer::Rgba(0xff, 0xfe, 0xfd),
                             TFrameBuffer::Rgba(0x9f, 0x9e, 0x9d)};

TEST(PixelCanvas, ButtonColoursAreTheGivenOnesAndComeOutAsRgbaBytes) {
    TFrameBuffer buffer;
    buffer.Resize({3, 1});
    TPixelCanvas canvas(buffer, kColours, 0, 0);
    canvas.FillRect({0, 0, 1, 1}, TColor::clBtnFace);
    canvas.FillRect({1, 0, 2, 1}, TColor::clBtnHighlight);
    canvas.FillRect({2, 0, 3, 1}, TColor::clBtnShadow);
    EXPECT_EQ(BytesAt(buffer, 0, 0), (std::array<std::uint8_t, 4>{0xef, 0xee, 0xed, 0xff}));
    EXPECT_EQ(BytesAt(buffer, 1, 0), (std::array<std::uint8_t, 4>{0xff, 0xfe, 0xfd, 0xff}));
    EXPECT_EQ(BytesAt(buffer, 2, 0), (std::array<std::uint8_t, 4>{0x9f, 0x9e, 0x9d, 0xff}));
    EXPECT_EQ(TFrameBuffer::FromArgb(0xff123456), TFrameBuffer::Rgba(0x12, 0x34, 0x56));
}

TEST(PixelCanvas, AFillCoversItsAreaShiftedByTheScrollPositionAndClippedToTheBufferAlone) {
    const struct {
        TRect area;
        std::int64_t scrollLeft, scrollTop;
    } cases[] = {
        {{1, 1, 4, 3}, 0, 0},   // inside, rows and columns on either side left alone
        {{3, 2, 6, 5}, 2, 1},   // scrolled: the form's (3, 2) shows at (1, 1)
        {{-2, -1, 2, 9}, 0, 0}, // past the top, left and bottom edges
        {{0, 0, 5, 4}, 0, 0},   // the whole buffer
        {{2, 1, 3, 2}, 0, 0},   // one pixel
        {{6, 0, 9, 4}, 0, 0},   // beside the buffer: nothing
    };
    for (const auto& c : cases) {
        TFrameBuffer buffer;
        buffer.Resize({5, 4});
        TPixelCanvas canvas(buffer, kColours, c.scrollLeft, c.scrollTop);
        canvas.FillRect(c.area, TColor::clBtnShadow);
        const TRect shown = c.area.Offset(-c.scrollLeft, -c.scrollTop);
        for (std::int64_t y = 0; y < 4; ++y)
            for (std::int64_t x = 0; x < 5; ++x) {
                const bool inside =
                    x >= shown.Left && x < shown.Right && y >= shown.Top && y < shown.Bottom;
                EXPECT_EQ(buffer.At(x, y), inside ? kColours.Shadow : 0u)
                    << "at " << x << ", " << y << " for " << c.area.Left << ", " << c.area.Top;
            }
    }
}

TEST(PixelCanvas, ThePictureLandsShiftedByTheScrollPositionAndClippedToTheBuffer) {
    const TBitmap picture = Numbered();
    const struct {
        TRect target;
        std::int64_t sourceLeft, sourceTop, scrollLeft, scrollTop;
        // Where the picture's pixel (0, 0) lands in the buffer.
        std::int64_t originX, originY;
    } cases[] = {
        {{0, 0, 3, 2}, 0, 0, 0, 0, 0, 0},
        {{5, 3, 8, 5}, 0, 0, 4, 2, 1, 1},     // scrolled: the form's (5, 3) shows at (1, 1)
        {{2, 1, 4, 3}, 1, 0, 0, 0, 1, 1},     // only columns 1 and 2, from (2, 1) on
        {{3, 0, 6, 2}, 0, 0, 0, 0, 3, 0},     // past the buffer's right edge: one column shows
        {{-2, -1, 1, 1}, 0, 0, 0, 0, -2, -1}, // past its top-left corner
    };
    for (const auto& c : cases) {
        TFrameBuffer buffer;
        buffer.Resize({4, 3});
        TPixelCanvas canvas(buffer, kColours, c.scrollLeft, c.scrollTop);
        canvas.DrawBitmap(c.target, picture, c.sourceLeft, c.sourceTop);
        const TRect shown =
            c.target.Offset(-c.scrollLeft, -c.scrollTop).Intersected(buffer.Bounds());
        for (std::int64_t y = 0; y < 3; ++y)
            for (std::int64_t x = 0; x < 4; ++x) {
                const bool inside =
                    x >= shown.Left && x < shown.Right && y >= shown.Top && y < shown.Bottom;
                const auto expected =
                    inside ? TFrameBuffer::FromArgb(0xff000000u |
                                                    static_cast<std::uint32_t>(x - c.originX) << 4 |
                                                    static_cast<std::uint32_t>(y - c.originY))
                           : 0u;
                EXPECT_EQ(buffer.At(x, y), expected) << "at " << x << ", " << y << " for target "
                                                     << c.target.Left << ", " << c.target.Top;
            }
    }
}

} // namespace
