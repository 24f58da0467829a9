#pragma once

#include "QtCanvas.h"
#include "TRect.h"
#include "TScrollView.h"

#include <QAbstractScrollArea>
#include <QMargins>
#include <QRegion>
#include <QScrollBar>
#include <QSize>
#include <QWheelEvent>

class TForm;

// The top-level window of a form. Its scroll bars are Qt's, showing what the layer's scroll view
// decides, and its outer size the form's Width x Height (ClientSizeInFrame); the keyboard never
// scrolls it. No part of it takes the keyboard focus, so every key-down goes to the form.
class TFormWindow final : public QAbstractScrollArea {
public:
    explicit TFormWindow(TForm& form);

    TForm& Form() const { return m_form; }
    // Marks an area of the client area, in the form's unscrolled coordinates, for repainting.
    void InvalidateArea(const TRect& area);
    // Where the client area's top-left corner is in the form's unscrolled coordinates.
    QPoint ScrollOffset() const;
    // How many of the screen's own pixels show a pixel of the form: the whole multiple at or below
    // the screen's scale, which may be a fraction.
    std::int64_t PixelScale() const;

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool) override { return false; }
    void wheelEvent(QWheelEvent* event) override;
    // The wheel over a bar scrolls as over the client area, not by the bar's own rule.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeyDown(const class QKeyEvent& event);
    void Paint(const QRegion& dirty);
    // An area of the client area in Qt's pixels as the screen's pixels it covers, and back.
    TRect ToScreenPixels(const QRect& area) const;
    QRect FromScreenPixels(const TRect& area) const;
    void UpdateScrollBars();
    // Hands a bar's action (an arrow, the track, the thumb let go) to the scroll view, whose
    // answer is where Qt moves the bar.
    void BarAction(TScrollAxis axis, QScrollBar& bar, int action);
    // Where Qt moved a bar itself (its context menu's "Scroll here"), the view follows.
    void BarMoved(TScrollAxis axis, QScrollBar& bar);
    void Wheel(const QWheelEvent& event);
    void FitOuterSizeToFrame();
    // The size to give the window for its outer size to be the form's, inside this frame.
    QSize ClientSize(const QMargins& frame) const;

    TForm& m_form;
    TScrollView m_view;
    bool m_fittedToFrame{false};
};
