#include "TScrollView.h"

#include "TForm.h"

#include <algorithm>

namespace {

std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

std::int64_t CeilDiv(std::int64_t value, std::int64_t by) {
    return -FloorDiv(-value, by);
}

// Where a bar may stand: from its start to where its page reaches the range's end.
std::int64_t OnBar(const TScrollBar& bar, std::int64_t position) {
    return std::clamp<std::int64_t>(position, 0, std::max<std::int64_t>(0, bar.MaxPosition()));
}

} // namespace

TScrollView::TScrollView(const TForm& form, std::int64_t scale) : m_form(form), m_scale(scale) {}

const TScrollBar& TScrollView::Bar(TScrollAxis axis) const {
    return axis == TScrollAxis::Horizontal ? m_bars.Horizontal : m_bars.Vertical;
}

std::int64_t TScrollView::Position(TScrollAxis axis) const {
    return axis == TScrollAxis::Horizontal ? m_left : m_top;
}

std::int64_t& TScrollView::PositionOf(TScrollAxis axis) {
    return axis == TScrollAxis::Horizontal ? m_left : m_top;
}

TScrolled TScrollView::MoveTo(TScrollAxis axis, std::int64_t position) {
    std::int64_t& current = PositionOf(axis);
    const std::int64_t moved = (current - position) * m_scale;
    current = position;
    return axis == TScrollAxis::Horizontal ? TScrolled{moved, 0} : TScrolled{0, moved};
}

TScrolled TScrollView::Resize(TSize withoutBars, TSize thickness) {
    // Decided in the client area's pixels, and kept in the form's.
    const TRect range = m_form.ScrollRange();
    const TScrollBars shown = DecideScrollBars(
        withoutBars, thickness, {0, 0, range.Right * m_scale, range.Bottom * m_scale});
    m_viewport = {shown.Horizontal.Page, shown.Vertical.Page};
    m_bars = {{shown.Horizontal.Visible, range.Right, shown.Horizontal.Page / m_scale},
              {shown.Vertical.Visible, range.Bottom, shown.Vertical.Page / m_scale}};
    m_draggedLeft.reset();
    m_draggedTop.reset();
    TScrolled scrolled = MoveTo(TScrollAxis::Horizontal, OnBar(m_bars.Horizontal, m_left));
    scrolled += MoveTo(TScrollAxis::Vertical, OnBar(m_bars.Vertical, m_top));
    return scrolled;
}

TScrolled TScrollView::Request(TScrollAxis axis, TScrollRequest request) {
    const TScrollBar& bar = Bar(axis);
    const std::int64_t position = Position(axis);
    switch (request) {
    case TScrollRequest::LineBack:
        return MoveTo(axis, OnBar(bar, position - ScrollIncrement));
    case TScrollRequest::LineOn:
        return MoveTo(axis, OnBar(bar, position + ScrollIncrement));
    case TScrollRequest::PageBack:
        return MoveTo(axis, OnBar(bar, position - bar.Page));
    case TScrollRequest::PageOn:
        return MoveTo(axis, OnBar(bar, position + bar.Page));
    case TScrollRequest::ToStart:
        return MoveTo(axis, 0);
    case TScrollRequest::ToEnd:
        return MoveTo(axis, OnBar(bar, bar.MaxPosition()));
    }
    return {};
}

TScrolled TScrollView::ThumbDragged(TScrollAxis axis, std::int64_t position) {
    (axis == TScrollAxis::Horizontal ? m_draggedLeft : m_draggedTop) = OnBar(Bar(axis), position);
    return {};
}

TScrolled TScrollView::ThumbReleased(TScrollAxis axis) {
    std::optional<std::int64_t>& dragged =
        axis == TScrollAxis::Horizontal ? m_draggedLeft : m_draggedTop;
    if (!dragged)
        return {};
    const std::int64_t position = *dragged;
    dragged.reset();
    return MoveTo(axis, position);
}

TScrolled TScrollView::Wheel(const TWheelTurn& turn) {
    const TScrollAxis axis = turn.Shift ? TScrollAxis::Horizontal : turn.Axis;
    std::int64_t& rest = axis == TScrollAxis::Horizontal ? m_wheelLeft : m_wheelTop;
    const TScrollBar& bar = Bar(axis);
    if (!bar.Visible)
        rest = 0;
    if (!bar.Visible || turn.Amount == 0)
        return {};
    // Every unit counted in 1 / (WheelNotch x scale) of the form's pixel, so that no part is lost.
    const std::int64_t perNotch = m_wheelLines ? *m_wheelLines * ScrollIncrement : bar.Page;
    std::int64_t turned = 0;
    switch (turn.Unit) {
    case TWheelTurn::TUnit::Notches:
        turned = turn.Amount * perNotch * m_scale;
        break;
    case TWheelTurn::TUnit::Lines:
        turned = turn.Amount * ScrollIncrement * WheelNotch * m_scale;
        break;
    case TWheelTurn::TUnit::Pixels:
        turned = turn.Amount * WheelNotch;
        break;
    case TWheelTurn::TUnit::Pages:
        turned = turn.Amount * bar.Page * WheelNotch * m_scale;
        break;
    }
    // A turn the other way starts afresh.
    if ((rest < 0) != (turned < 0))
        rest = 0;
    rest += turned;
    const std::int64_t unit = std::int64_t{WheelNotch} * m_scale;
    const std::int64_t pixels = rest / unit;
    rest -= pixels * unit;
    return pixels == 0 ? TScrolled{} : MoveTo(axis, OnBar(bar, Position(axis) + pixels));
}

TRect TScrollView::ClientAreaOf(const TRect& formArea) const {
    const TRect scrolled = formArea.Offset(-m_left, -m_top);
    return TRect{scrolled.Left * m_scale, scrolled.Top * m_scale, scrolled.Right * m_scale,
                 scrolled.Bottom * m_scale}
        .Intersected(Viewport());
}

TRect TScrollView::FormAreaOf(const TRect& clientArea) const {
    return TRect{FloorDiv(clientArea.Left, m_scale), FloorDiv(clientArea.Top, m_scale),
                 CeilDiv(clientArea.Right, m_scale), CeilDiv(clientArea.Bottom, m_scale)}
        .Offset(m_left, m_top);
}
