#pragma once

#include "QtCanvas.h"
#include "TRect.h"

#include <QAbstractScrollArea>
#include <QMargins>
#include <QRegion>
#include <QSize>

class TForm;

// The top-level window of a form. Its scroll bars are the layer's (DecideScrollBars), and its
// outer size the form's Width x Height (ClientSizeInFrame); the keyboard never scrolls it. No part
// of it takes the keyboard focus, so every key-down goes to the form.
class TFormWindow final : public QAbstractScrollArea {
public:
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
    void Paint(const QRegion& dirty);
    void UpdateScrollBars();
    void FitOuterSizeToFrame();
    // The size to give the window for its outer size to be the form's, inside this frame.
    QSize ClientSize(const QMargins& frame) const;

    TForm& m_form;
    bool m_fittedToFrame{false};
};
