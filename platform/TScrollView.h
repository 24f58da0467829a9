#pragma once

#include "ScrollBars.h"
#include "TRect.h"
#include "TSize.h"

#include <cstdint>
#include <optional>

class TForm;

// One of the two scroll bars of a client area.
enum class TScrollAxis { Horizontal, Vertical };

// What a click on a scroll bar asks of it: an arrow, the track beside the thumb, or an end.
enum class TScrollRequest { LineBack, LineOn, PageBack, PageOn, ToStart, ToEnd };

// A turn of the mouse wheel, or a touchpad's swipe. Amount is positive toward the bar's end (down,
// or right) and negative toward its start, in the unit the platform reports.
struct TWheelTurn {
    enum class TUnit {
        // 120ths of a notch, as mice report a turn: a notch is WheelNotch.
        Notches,
        // Lines of ScrollIncrement pixels, as some browsers report a notch.
        Lines,
        // The client area's pixels, as touchpads report a swipe: scrolled as they come.
        Pixels,
        // Pages of the bar's page, as browsers may report a turn.
        Pages,
    };
    // The wheel's own: Vertical, or Horizontal for a wheel tilted or turned sideways.
    TScrollAxis Axis{TScrollAxis::Vertical};
    std::int64_t Amount{0};
    TUnit Unit{TUnit::Notches};
    // Shift held, which turns a vertical wheel to the horizontal bar.
    bool Shift{false};
};

// How far an event moved the form in the client area, in the client area's pixels (positive:
// right or down). The window moves what it shows by as much, or repaints the whole client area.
struct TScrolled {
    std::int64_t Dx{0};
    std::int64_t Dy{0};

    constexpr bool Any() const { return Dx != 0 || Dy != 0; }
    constexpr TScrolled& operator+=(const TScrolled& more) {
        Dx += more.Dx;
        Dy += more.Dy;
        return *this;
    }
    friend constexpr bool operator==(const TScrolled&, const TScrolled&) = default;
};

// A form's client area scrolled over the form, by the rules every window follows. The window
// feeds it what its platform reports (the client area resized, an arrow or the track clicked, the
// thumb dragged and let go) and shows what it answers: the bars, where they stand and what moved.
// Positions are the form's pixels; a pixel of the form is scale x scale pixels of the client area.
class TScrollView {
public:
    explicit TScrollView(const TForm& form, std::int64_t scale = 1);

    // The client area as it would be without bars and the bars' thickness (Width that of the
    // vertical bar, Height that of the horizontal one), in the client area's pixels. The bars are
    // decided anew over the form's scroll range, each keeping its position as far as its new range
    // allows; a thumb being dragged is dropped.
    TScrolled Resize(TSize withoutBars, TSize thickness);
    // The client area's pixels to a pixel of the form from now on (a screen's scale changed); the
    // next Resize decides the bars in them.
    void SetScale(std::int64_t scale) { m_scale = scale; }
    // An arrow moves the bar ScrollIncrement, a click beside the thumb a page; never past an end.
    TScrolled Request(TScrollAxis axis, TScrollRequest request);
    // The thumb dragged to where it stands for `position`: the form scrolls there only when the
    // thumb is let go.
    TScrolled ThumbDragged(TScrollAxis axis, std::int64_t position);
    // The thumb let go: the place it was last dragged to, if any, takes effect.
    TScrolled ThumbReleased(TScrollAxis axis);

    // The wheel scrolls the bar it turns, and only a bar that shows; parts of a step add up over
    // turns the same way.
    TScrolled Wheel(const TWheelTurn& turn);
    // How many arrow steps a notch of the wheel scrolls (WheelLinesPerNotch unless the platform
    // says otherwise); nothing for a page a notch.
    void SetWheelLines(std::optional<std::int64_t> linesPerNotch) { m_wheelLines = linesPerNotch; }

    const TScrollBar& Bar(TScrollAxis axis) const;
    // Where the bar stands: the form's pixel at the client area's left or top edge.
    std::int64_t Position(TScrollAxis axis) const;
    std::int64_t Scale() const { return m_scale; }
    std::int64_t ScrollLeft() const { return m_left; }
    std::int64_t ScrollTop() const { return m_top; }

    // The part of the client area the form shows in, beside the bars.
    TRect Viewport() const { return {0, 0, m_viewport.Width, m_viewport.Height}; }
    // What the viewport shows of an area of the form (unscrolled), in the client area's pixels;
    // empty when none of it shows.
    TRect ClientAreaOf(const TRect& formArea) const;
    // The form's whole pixels that an area of the client area shows, unscrolled.
    TRect FormAreaOf(const TRect& clientArea) const;

private:
    std::int64_t& PositionOf(TScrollAxis axis);
    TScrolled MoveTo(TScrollAxis axis, std::int64_t position);

    const TForm& m_form;
    std::int64_t m_scale;
    TScrollBars m_bars;
    TSize m_viewport;
    std::int64_t m_left{0};
    std::int64_t m_top{0};
    // Where each thumb being dragged stands, while its place waits to be let go.
    std::optional<std::int64_t> m_draggedLeft;
    std::optional<std::int64_t> m_draggedTop;
    std::optional<std::int64_t> m_wheelLines{WheelLinesPerNotch};
    // What the wheel has turned toward each bar's end short of a whole pixel of the form, in
    // units of WheelNotch x scale pixels of the form.
    std::int64_t m_wheelLeft{0};
    std::int64_t m_wheelTop{0};
};
