#pragma once

#include "FrameBuffer.h"
#include "ScrollBarLayout.h"
#include "ScrollBars.h"
#include "TRect.h"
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

// The form's window in the page: the client area, scrolled over the form by the scroll bars that
// the page draws itself. It paints into a frame buffer and puts only what changed on the surface.
class TPageWindow {
public:
    TPageWindow(TForm& form, TClientSurface& surface);

    TForm& Form() const { return m_form; }

    // The client area takes the room the page gives it; the bars follow from its size.
    void Resize(TSize client);
    // An area of the form (unscrolled) to repaint at the next Flush.
    void InvalidateArea(const TRect& area);
    // Paints what was marked and puts it on the canvas.
    void Flush();

    // The mouse, in the client area's pixels. A press on an arrow scrolls by the increment, one
    // beside the thumb by a page; the thumb follows the mouse but scrolls only when let go.
    void MouseDown(std::int64_t x, std::int64_t y);
    void MouseMove(std::int64_t x, std::int64_t y);
    void MouseUp(std::int64_t x, std::int64_t y);

    std::int64_t ScrollLeft() const { return m_scrollLeft; }
    std::int64_t ScrollTop() const { return m_scrollTop; }

private:
    struct TThumbDrag {
        bool Horizontal{true};
        // Where along the bar the mouse took the thumb, and where the thumb started then.
        std::int64_t Grabbed{0};
        std::int64_t ThumbStart{0};
        std::int64_t Moved{0};
    };

    TRect Viewport() const;
    TScrollBarLayout Layout(bool horizontal) const;
    void ScrollTo(bool horizontal, std::int64_t position);
    void DrawScrollBars();
    void DrawScrollBar(const TScrollBarLayout& layout);
    void MarkAll();

    TForm& m_form;
    TClientSurface& m_surface;
    TFrameBuffer m_buffer;
    TScrollBars m_bars;
    std::int64_t m_scrollLeft{0};
    std::int64_t m_scrollTop{0};
    // The part of the canvas to put at the next Flush, and of it the part the form paints.
    TRect m_dirty;
    bool m_barsDirty{false};
    std::optional<TThumbDrag> m_drag;
};
