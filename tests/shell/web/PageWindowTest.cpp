#include "PageWindow.h"

#include "PixelCanvas.h"
#include "Toy.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// What the page's canvas would show: every area put, copied from the window's buffer.
class TRecordedSurface final : public TClientSurface {
public:
    void SizeTo(TSize size) override {
        m_size = size;
        m_pixels.assign(static_cast<std::size_t>(size.Width * size.Height), 0);
        Puts.clear();
    }
    void Put(const TFrameBuffer& buffer, const TRect& area) override {
        ASSERT_EQ(buffer.Size(), m_size);
        ASSERT_EQ(area.Intersected(buffer.Bounds()), area) << "an area outside the canvas";
        Puts.push_back(area);
        for (std::int64_t y = area.Top; y < area.Bottom; ++y)
            for (std::int64_t x = area.Left; x < area.Right; ++x)
                m_pixels[static_cast<std::size_t>(y * m_size.Width + x)] = buffer.At(x, y);
    }
    std::uint32_t At(std::int64_t x, std::int64_t y) const {
        return m_pixels[static_cast<std::size_t>(y * m_size.Width + x)];
    }
    bool operator==(const TRecordedSurface& other) const {
        return m_size == other.m_size && m_pixels == other.m_pixels;
    }

    std::vector<TRect> Puts;

private:
    TSize m_size;
    std::vector<std::uint32_t> m_pixels;
};

// The page's style sheet's colours.
const TPixelColours kColours{TFrameBuffer::Rgba(0xef, 0xef, 0xef),
                             TFrameBuffer::Rgba(0xff, 0xff, 0xff),
                             TFrameBuffer::Rgba(0x9f, 0x9f, 0x9f)};
const std::uint32_t kHighlight = kColours.Highlight;
const std::uint32_t kShadow = kColours.Shadow;
const std::uint32_t kFace = kColours.Face;

// The toy in a page window of the client area's size.
struct PageWindow : testing::Test {
    TToy toy;
    TRecordedSurface surface;
    TPageWindow window{*toy.form, surface, kColours};

    void Show(TSize client) {
        window.Resize(client);
        window.Flush();
    }
    void Click(std::int64_t x, std::int64_t y) {
        window.MouseDown(x, y);
        window.MouseUp(x, y);
        window.Flush();
    }
    // Hands on what the toy marked for repainting, as the window system does.
    void Repaint() {
        for (const TRect& area : toy.windowSystem.Invalidated())
            window.InvalidateArea(area);
        toy.windowSystem.ClearInvalidated();
        window.Flush();
    }
    // The panel's top-left bevel corner, where the surface shows it.
    bool PanelCornerAt(std::int64_t x, std::int64_t y) const {
        return surface.At(x, y) == kHighlight && surface.At(x + 1, y + 1) == kFace;
    }
    // Whether what the surface shows, put together area by area, is what painting the whole
    // client area afresh at the same scroll position shows.
    bool SameAsPaintedAfresh() {
        const TRecordedSurface shown = surface;
        window.Resize({400, 300});
        window.Flush();
        return surface == shown;
    }
};

TEST_F(PageWindow, AtTheDesignSizeThePanelStandsAt48By24WithNoBar) {
    Show({688, 453});
    ASSERT_EQ(surface.Puts, std::vector<TRect>{(TRect{0, 0, 688, 453})});
    EXPECT_TRUE(PanelCornerAt(48, 24));
    EXPECT_EQ(surface.At(48 + 520, 24 + 360), kShadow);
    // Where a bar would be, there is the window's face.
    EXPECT_EQ(surface.At(687, 200), kFace);
    EXPECT_EQ(surface.At(200, 452), kFace);
}

TEST_F(PageWindow, ArrowsAndPagesScrollTheFormAndTheThumbOnlyWhenLetGo) {
    // 400 x 300 with both bars shows 384 x 284: positions 0 to 185 across and 0 to 101 down.
    Show({400, 300});
    EXPECT_TRUE(PanelCornerAt(48, 24));
    Click(384 - 8, 300 - 8); // the horizontal bar's forward arrow
    EXPECT_EQ(window.ScrollLeft(), ScrollIncrement);
    EXPECT_TRUE(PanelCornerAt(48 - 8, 24));
    Click(8, 300 - 8); // its back arrow
    EXPECT_EQ(window.ScrollLeft(), 0);
    Click(400 - 8, 284 - 8); // the vertical bar's forward arrow
    EXPECT_EQ(window.ScrollTop(), 8);
    Click(400 - 8, 250); // beside the vertical thumb, after it: a page, at most to the end
    EXPECT_EQ(window.ScrollTop(), 101);
    Click(300, 300 - 8); // beside the horizontal thumb, after it
    EXPECT_EQ(window.ScrollLeft(), 185);

    // The thumb (237 long, 115 to travel) follows the mouse but scrolls only when let go.
    window.MouseDown(300, 300 - 8);
    window.MouseMove(300 - 57, 300 - 8);
    window.Flush();
    EXPECT_EQ(window.ScrollLeft(), 185);
    window.MouseUp(300 - 57, 300 - 8);
    window.Flush();
    EXPECT_EQ(window.ScrollLeft(), 93); // 58 pixels to travel of 115 stand for 93 of 185
    EXPECT_TRUE(SameAsPaintedAfresh());
}

// The page cancels the browser's own use of the wheel only where the form scrolled.
TEST_F(PageWindow, TheWheelScrollsAndRedrawsAndSaysWhetherItScrolled) {
    using enum TWheelTurn::TUnit;
    Show({400, 300});
    EXPECT_TRUE(window.Wheel({TScrollAxis::Vertical, 24, Pixels, false}));
    window.Flush();
    EXPECT_TRUE(PanelCornerAt(48, 0));
    EXPECT_TRUE(SameAsPaintedAfresh());
    EXPECT_FALSE(window.Wheel({TScrollAxis::Vertical, -1, Lines, true}));
    // At the bar's start, a turn back scrolls nothing.
    window.Wheel({TScrollAxis::Vertical, -24, Pixels, false});
    EXPECT_FALSE(window.Wheel({TScrollAxis::Vertical, -24, Pixels, false}));
}

TEST_F(PageWindow, WhatTheToyChangesIsPutAtItsScrolledPlaceAndNothingElse) {
    Show({400, 300});
    Click(384 - 8, 300 - 8);
    Click(400 - 8, 284 - 8);
    ASSERT_EQ(window.ScrollLeft(), 8);
    ASSERT_EQ(window.ScrollTop(), 8);
    // The first key brings the other tank pictures from their design places onto the tank.
    toy.Press({VK_UP});
    Repaint();
    surface.Puts.clear();

    toy.Press({VK_RIGHT, VK_SPACE});
    toy.Ticks(3);
    Repaint();
    ASSERT_FALSE(surface.Puts.empty());
    // The tank and the shot stand around (104, 48) + (48, 24) in the form, less the scroll.
    for (const TRect& put : surface.Puts) {
        EXPECT_TRUE(put.Intersected({0, 0, 384, 284}) == put) << "a put over the bars";
        EXPECT_LT(put.Width() * put.Height(), 80 * 60) << "more than the sprites' places";
    }
    EXPECT_TRUE(SameAsPaintedAfresh());
}

TEST_F(PageWindow, ALargerClientAreaBringsThePositionBackWithinTheRange) {
    Show({400, 300});
    Click(300, 300 - 8);
    ASSERT_EQ(window.ScrollLeft(), 185);
    Show({500, 300}); // 484 across shows: 85 at most
    EXPECT_EQ(window.ScrollLeft(), 85);
    EXPECT_EQ(surface.At(48 + 520 - 85, 100), kShadow); // the panel's right edge, last shown
    Show({700, 500});                                   // no bar at all
    EXPECT_EQ(window.ScrollLeft(), 0);
    EXPECT_EQ(window.ScrollTop(), 0);
    EXPECT_TRUE(PanelCornerAt(48, 24));
    EXPECT_EQ(surface.At(699, 200), kFace);
}

TEST_F(PageWindow, ThePressesThatMissTheBarsScrollNothing) {
    Show({400, 300});
    for (const auto& [x, y] : {std::pair{200, 150}, std::pair{399, 299}, std::pair{0, 0}})
        Click(x, y);
    EXPECT_EQ(window.ScrollLeft(), 0);
    EXPECT_EQ(window.ScrollTop(), 0);
    // Letting go of a thumb where it was taken leaves the position.
    Click(400 - 8, 284 - 8);
    Click(400 - 8, 284 - 8);
    ASSERT_EQ(window.ScrollTop(), 16);
    window.MouseDown(400 - 8, 50);
    window.MouseUp(400 - 8, 50);
    EXPECT_EQ(window.ScrollTop(), 16);
}

} // namespace
