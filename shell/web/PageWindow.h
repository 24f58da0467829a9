#pragma once

#include "FrameBuffer.h"
#include "PixelCanvas.h"
#include "ScrollBarLayout.h"
#include "TRect.h"
#include "TScrollView.h"
#include "TSize.h"

#include <cstdint>
#include <optional>

class TForm;

// Where the window's pixels go: the page's canvas, or a test's record of it.
class TClientSurface {
public:
    virtual ~TClientSurface() = default;
    virtual void SizeTo(TSize size) = 0;
    // Shows an area of the buffer, which is the surface's size.
    virtual void Put(const TFrameBuffer& buffer, const TRect& area) = 0;
};

// The form's window in the page: the client area, scrolled over the form by the layer's scroll
// view, whose bars the page draws itself. It paints into a frame buffer and puts only what
// changed on the surface.
class TPageWindow {
public:
    TPageWindow(TForm& form, TClientSurface& surface, const TPixelColours& colours);

    TForm& Form() const { return m_form; }

    // The client area takes the room the page gives it; the bars follow from its size.
    void Resize(TSize client);
    // An area of the form (unscrolled) to repaint at the next Flush.
    void InvalidateArea(const TRect& area);
    // Paints what was marked and puts it on the canvas.
    void Flush();

    // A pointer, in the client area's pixels: a press on an arrow or beside a thumb is a click on
    // the bar; a press on a thumb takes it, which then follows the pointer until it is let go.
    void MouseDown(std::int64_t x, std::int64_t y);
    void MouseMove(std::int64_t x, std::int64_t y);
    void MouseUp(std::int64_t x, std::int64_t y);

    // The wheel over the client area; whether it scrolled the form.
    bool Wheel(const TWheelTurn& turn);

    std::int64_t ScrollLeft() const { return m_view.ScrollLeft(); }
    std::int64_t ScrollTop() const { return m_view.ScrollTop(); }

private:
    struct TThumbDrag {
        TScrollAxis Axis{TScrollAxis::Horizontal};
        // Where along the bar the pointer took the thumb, where the thumb started then and the
        // position it stood for.
        std::int64_t Grabbed{0};
        std::int64_t ThumbStart{0};
        std::int64_t Position{0};
        std::int64_t Moved{0};
    };

    TScrollBarLayout Layout(TScrollAxis axis) const;
    // Shows what the scroll view answered.
    void Show(const TScrolled& scrolled);
    void DrawScrollBars();
    void DrawScrollBar(const TScrollBarLayout& layout);
    void MarkAll();

    TForm& m_form;
    TClientSurface& m_surface;
    TPixelColours m_colours;
    TFrameBuffer m_buffer;
    TScrollView m_view;
    // The part of the canvas to put at the next Flush, and of it the part the form paints.
    TRect m_dirty;
    bool m_barsDirty{false};
    std::optional<TThumbDrag> m_drag;
};
