#include "PageWindow.h"

#include "PixelCanvas.h"
#include "ScrollPosition.h"
#include "TForm.h"

#include <algorithm>

namespace {

TRect United(const TRect& a, const TRect& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

TScrollRequest RequestOf(TScrollBarPart part) {
    switch (part) {
    case TScrollBarPart::BackArrow:
        return TScrollRequest::LineBack;
    case TScrollBarPart::ForwardArrow:
        return TScrollRequest::LineOn;
    case TScrollBarPart::PageBack:
        return TScrollRequest::PageBack;
    default:
        return TScrollRequest::PageOn;
    }
}

// The scroll bars' own colours besides the button colours: the track and the arrows' glyphs.
const std::uint32_t TrackPixel = TFrameBuffer::Rgba(0xf7, 0xf7, 0xf7);
const std::uint32_t GlyphPixel = TFrameBuffer::Rgba(0x40, 0x40, 0x40);

} // namespace

TPageWindow::TPageWindow(TForm& form, TClientSurface& surface) : m_form(form), m_surface(surface) {}

void TPageWindow::Resize(TSize client) {
    m_buffer.Resize(client);
    m_surface.SizeTo(m_buffer.Size());
    m_bars = DecideScrollBars(m_buffer.Size(), {ScrollBarThickness, ScrollBarThickness},
                              m_form.ScrollRange());
    m_scrollLeft = KeptPosition(m_bars.Horizontal, m_scrollLeft);
    m_scrollTop = KeptPosition(m_bars.Vertical, m_scrollTop);
    m_drag.reset();
    MarkAll();
}

TRect TPageWindow::Viewport() const {
    return {0, 0, m_bars.Horizontal.Page, m_bars.Vertical.Page};
}

void TPageWindow::MarkAll() {
    m_dirty = m_buffer.Bounds();
    m_barsDirty = true;
}

void TPageWindow::InvalidateArea(const TRect& area) {
    const TRect shown = area.Offset(-m_scrollLeft, -m_scrollTop)
                            .Intersected(Viewport())
                            .Intersected(m_buffer.Bounds());
    if (!shown.IsEmpty())
        m_dirty = United(m_dirty, shown);
}

void TPageWindow::Flush() {
    if (m_dirty.IsEmpty())
        return;
    const TRect painted = m_dirty.Intersected(Viewport());
    if (!painted.IsEmpty()) {
        TPixelCanvas canvas(m_buffer, m_scrollLeft, m_scrollTop);
        m_form.PaintClient(canvas, painted.Offset(m_scrollLeft, m_scrollTop));
    }
    if (m_barsDirty)
        DrawScrollBars();
    m_surface.Put(m_buffer, m_dirty);
    m_dirty = {};
    m_barsDirty = false;
}

TScrollBarLayout TPageWindow::Layout(bool horizontal) const {
    const TSize size = m_buffer.Size();
    if (horizontal)
        return LayOutScrollBar(
            {0, size.Height - ScrollBarThickness, m_bars.Horizontal.Page, size.Height}, true,
            m_bars.Horizontal, m_scrollLeft);
    return LayOutScrollBar({size.Width - ScrollBarThickness, 0, size.Width, m_bars.Vertical.Page},
                           false, m_bars.Vertical, m_scrollTop);
}

void TPageWindow::DrawScrollBars() {
    const TSize size = m_buffer.Size();
    if (m_bars.Horizontal.Visible)
        DrawScrollBar(Layout(true));
    if (m_bars.Vertical.Visible)
        DrawScrollBar(Layout(false));
    if (m_bars.Horizontal.Visible && m_bars.Vertical.Visible)
        m_buffer.Fill({m_bars.Horizontal.Page, m_bars.Vertical.Page, size.Width, size.Height},
                      PagePixelOf(TColor::clBtnFace));
}

void TPageWindow::DrawScrollBar(const TScrollBarLayout& layout) {
    m_buffer.Fill(layout.Bar, TrackPixel);
    TRect thumb = layout.Thumb;
    if (m_drag && m_drag->Horizontal == layout.Horizontal && !thumb.IsEmpty()) {
        const std::int64_t trackStart = layout.Horizontal ? layout.Track.Left : layout.Track.Top;
        const std::int64_t trackEnd = layout.Horizontal ? layout.Track.Right : layout.Track.Bottom;
        const std::int64_t length = layout.Horizontal ? thumb.Width() : thumb.Height();
        const std::int64_t start =
            std::clamp(m_drag->ThumbStart + m_drag->Moved, trackStart, trackEnd - length);
        thumb = layout.Horizontal ? TRect{start, thumb.Top, start + length, thumb.Bottom}
                                  : TRect{thumb.Left, start, thumb.Right, start + length};
    }
    const auto button = [this](const TRect& part) {
        if (part.IsEmpty())
            return;
        m_buffer.Fill(part, PagePixelOf(TColor::clBtnFace));
        m_buffer.Fill({part.Left, part.Top, part.Right, part.Top + 1},
                      PagePixelOf(TColor::clBtnHighlight));
        m_buffer.Fill({part.Left, part.Top, part.Left + 1, part.Bottom},
                      PagePixelOf(TColor::clBtnHighlight));
        m_buffer.Fill({part.Left, part.Bottom - 1, part.Right, part.Bottom},
                      PagePixelOf(TColor::clBtnShadow));
        m_buffer.Fill({part.Right - 1, part.Top, part.Right, part.Bottom},
                      PagePixelOf(TColor::clBtnShadow));
    };
    // A small triangle pointing back or on along the bar.
    const auto arrow = [this, &layout](const TRect& part, bool back) {
        const std::int64_t middleX = (part.Left + part.Right) / 2;
        const std::int64_t middleY = (part.Top + part.Bottom) / 2;
        for (std::int64_t step = 0; step < 4; ++step) {
            const std::int64_t reach = back ? step : 3 - step;
            const std::int64_t along = (back ? -2 : -1) + step;
            if (layout.Horizontal)
                m_buffer.Fill(
                    {middleX + along, middleY - reach, middleX + along + 1, middleY + reach + 1},
                    GlyphPixel);
            else
                m_buffer.Fill(
                    {middleX - reach, middleY + along, middleX + reach + 1, middleY + along + 1},
                    GlyphPixel);
        }
    };
    button(layout.BackArrow);
    button(layout.ForwardArrow);
    if (!layout.BackArrow.IsEmpty())
        arrow(layout.BackArrow, true);
    if (!layout.ForwardArrow.IsEmpty())
        arrow(layout.ForwardArrow, false);
    button(thumb);
}

void TPageWindow::ScrollTo(bool horizontal, std::int64_t position) {
    std::int64_t& current = horizontal ? m_scrollLeft : m_scrollTop;
    if (position == current)
        return;
    current = position;
    MarkAll();
}

void TPageWindow::MouseDown(std::int64_t x, std::int64_t y) {
    for (const bool horizontal : {true, false}) {
        const TScrollBar& bar = horizontal ? m_bars.Horizontal : m_bars.Vertical;
        if (!bar.Visible)
            continue;
        const TScrollBarLayout layout = Layout(horizontal);
        const std::int64_t position = horizontal ? m_scrollLeft : m_scrollTop;
        const TScrollBarPart part = ScrollBarPartAt(layout, x, y);
        if (part == TScrollBarPart::None)
            continue;
        if (part == TScrollBarPart::Thumb)
            m_drag = TThumbDrag{horizontal, AlongBar(layout, x, y),
                                horizontal ? layout.Thumb.Left : layout.Thumb.Top, 0};
        else
            ScrollTo(horizontal, ScrolledPosition(bar, position, RequestOf(part)));
        return;
    }
}

void TPageWindow::MouseMove(std::int64_t x, std::int64_t y) {
    if (!m_drag)
        return;
    const std::int64_t moved = (m_drag->Horizontal ? x : y) - m_drag->Grabbed;
    if (moved == m_drag->Moved)
        return;
    m_drag->Moved = moved;
    MarkAll();
}

void TPageWindow::MouseUp(std::int64_t x, std::int64_t y) {
    if (!m_drag)
        return;
    MouseMove(x, y);
    const TThumbDrag drag = *m_drag;
    m_drag.reset();
    MarkAll();
    // A thumb let go where it was taken leaves the position as it was.
    if (drag.Moved == 0)
        return;
    const TScrollBar& bar = drag.Horizontal ? m_bars.Horizontal : m_bars.Vertical;
    ScrollTo(drag.Horizontal, ScrolledPosition(bar, 0, TScrollRequest::Thumb,
                                               PositionOfThumb(Layout(drag.Horizontal), bar,
                                                               drag.ThumbStart + drag.Moved)));
}
