#pragma once

#include "QtCanvas.h"
#include "TRect.h"

#include <QAbstractScrollArea>
#include <QSize>

class TForm;

// The top-level window of a form. Its client area scrolls when it is smaller than the form's
// windowed controls, as far as they reach; the keyboard never scrolls it. No part of it takes the
// keyboard focus, so every key-down goes to the form.
class TFormWindow final : public QAbstractScrollArea {
public:
    // The arrow of a scroll bar scrolls this far; a click beside the thumb scrolls a page.
    static constexpr int ScrollIncrement = 8;

    explicit TFormWindow(TForm& form);

    TForm& Form() const { return m_form; }
    // Marks an area of the client area, in the form's unscrolled coordinates, for repainting.
    void InvalidateArea(const TRect& area);
    // Where the client area's top-left corner is in the form's unscrolled coordinates.
    QPoint ScrollOffset() const;

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void KeyDown(const class QKeyEvent& event);
    void Paint(const QRect& dirty);
    void UpdateScrollBars();
    void FitOuterSizeToFrame();

    TForm& m_form;
    QSize m_outerSize;
    bool m_fittedToFrame{false};
};
