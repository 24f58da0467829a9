#include "PageWindow.h"

#include "PixelCanvas.h"
#include "RaisedFace.h"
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

// The scroll bars' own colours besides the desktop's button colours: the track and the arrows'
// glyphs.
const std::uint32_t TrackPixel = TFrameBuffer::Rgba(0xf7, 0xf7, 0xf7);
const std::uint32_t GlyphPixel = TFrameBuffer::Rgba(0x40, 0x40, 0x40);

bool IsHorizontal(TScrollAxis axis) {
    return axis == TScrollAxis::Horizontal;
}

} // namespace

TPageWindow::TPageWindow(TForm& form, TClientSurface& surface, const TPixelColours& colours)
    : m_form(form), m_surface(surface), m_colours(colours), m_view(form) {}

void TPageWindow::Resize(TSize client) {
    m_buffer.Resize(client);
    m_surface.SizeTo(m_buffer.Size());
    m_view.Resize(m_buffer.Size(), {ScrollBarThickness, ScrollBarThickness});
    m_drag.reset();
    MarkAll();
}

void TPageWindow::MarkAll() {
    m_dirty = m_buffer.Bounds();
    m_barsDirty = true;
}

void TPageWindow::InvalidateArea(const TRect& area) {
    const TRect shown = m_view.ClientAreaOf(area);
    if (!shown.IsEmpty())
        m_dirty = United(m_dirty, shown);
}

void TPageWindow::Flush() {
    if (m_dirty.IsEmpty())
        return;
    const TRect painted = m_dirty.Intersected(m_view.Viewport());
    if (!painted.IsEmpty()) {
        TPixelCanvas canvas(m_buffer, m_colours, m_view.ScrollLeft(), m_view.ScrollTop());
        m_form.PaintClient(canvas, m_view.FormAreaOf(painted));
    }
    if (m_barsDirty)
        DrawScrollBars();
    m_surface.Put(m_buffer, m_dirty);
    m_dirty = {};
    m_barsDirty = false;
}

TScrollBarLayout TPageWindow::Layout(TScrollAxis axis) const {
    const TSize size = m_buffer.Size();
    const TRect viewport = m_view.Viewport();
    const TRect bar = IsHorizontal(axis)
                          ? TRect{0, size.Height - ScrollBarThickness, viewport.Right, size.Height}
                          : TRect{size.Width - ScrollBarThickness, 0, size.Width, viewport.Bottom};
    return LayOutScrollBar(bar, IsHorizontal(axis), m_view.Bar(axis), m_view.Position(axis));
}

void TPageWindow::DrawScrollBars() {
    const TSize size = m_buffer.Size();
    const bool horizontal = m_view.Bar(TScrollAxis::Horizontal).Visible;
    const bool vertical = m_view.Bar(TScrollAxis::Vertical).Visible;
    if (horizontal)
        DrawScrollBar(Layout(TScrollAxis::Horizontal));
    if (vertical)
        DrawScrollBar(Layout(TScrollAxis::Vertical));
    if (horizontal && vertical)
        m_buffer.Fill({m_view.Viewport().Right, m_view.Viewport().Bottom, size.Width, size.Height},
                      m_colours.Face);
}

void TPageWindow::DrawScrollBar(const TScrollBarLayout& layout) {
    m_buffer.Fill(layout.Bar, TrackPixel);
    TRect thumb = layout.Thumb;
    if (m_drag && IsHorizontal(m_drag->Axis) == layout.Horizontal && !thumb.IsEmpty()) {
        const std::int64_t trackStart = layout.Horizontal ? layout.Track.Left : layout.Track.Top;
        const std::int64_t trackEnd = layout.Horizontal ? layout.Track.Right : layout.Track.Bottom;
        const std::int64_t length = layout.Horizontal ? thumb.Width() : thumb.Height();
        const std::int64_t start =
            std::clamp(m_drag->ThumbStart + m_drag->Moved, trackStart, trackEnd - length);
        thumb = layout.Horizontal ? TRect{start, thumb.Top, start + length, thumb.Bottom}
                                  : TRect{thumb.Left, start, thumb.Right, start + length};
    }
    // The arrows and the thumb are raised, as buttons are.
    TPixelCanvas canvas(m_buffer, m_colours, 0, 0);
    const auto button = [&canvas, this](const TRect& part) {
        PaintRaisedFace(canvas, part, m_buffer.Bounds());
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

void TPageWindow::Show(const TScrolled& scrolled) {
    if (scrolled.Any())
        MarkAll();
}

bool TPageWindow::Wheel(const TWheelTurn& turn) {
    const TScrolled scrolled = m_view.Wheel(turn);
    Show(scrolled);
    return scrolled.Any();
}

void TPageWindow::MouseDown(std::int64_t x, std::int64_t y) {
    for (const TScrollAxis axis : {TScrollAxis::Horizontal, TScrollAxis::Vertical}) {
        if (!m_view.Bar(axis).Visible)
            continue;
        const TScrollBarLayout layout = Layout(axis);
        const TScrollBarPart part = ScrollBarPartAt(layout, x, y);
        if (part == TScrollBarPart::None)
            continue;
        if (part == TScrollBarPart::Thumb)
            m_drag = TThumbDrag{axis, AlongBar(layout, x, y),
                                IsHorizontal(axis) ? layout.Thumb.Left : layout.Thumb.Top,
                                m_view.Position(axis), 0};
        else
            Show(m_view.Request(axis, RequestOf(part)));
        return;
    }
}

void TPageWindow::MouseMove(std::int64_t x, std::int64_t y) {
    if (!m_drag)
        return;
    const std::int64_t moved = (IsHorizontal(m_drag->Axis) ? x : y) - m_drag->Grabbed;
    if (moved == m_drag->Moved)
        return;
    m_drag->Moved = moved;
    MarkAll();
    // A thumb back where it was taken stands for the position it stood for then.
    const TScrollAxis axis = m_drag->Axis;
    Show(m_view.ThumbDragged(axis, moved == 0 ? m_drag->Position
                                              : PositionOfThumb(Layout(axis), m_view.Bar(axis),
                                                                m_drag->ThumbStart + moved)));
}

void TPageWindow::MouseUp(std::int64_t x, std::int64_t y) {
    if (!m_drag)
        return;
    MouseMove(x, y);
    const TScrollAxis axis = m_drag->Axis;
    m_drag.reset();
    MarkAll();
    Show(m_view.ThumbReleased(axis));
}
