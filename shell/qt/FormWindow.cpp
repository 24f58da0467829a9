#include "FormWindow.h"

#include "TForm.h"
#include "VirtualKeyFromQt.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <limits>

TFormWindow::TFormWindow(TForm& form) : m_form(form), m_outerSize(form.Width(), form.Height()) {
    setWindowTitle(QString::fromStdString(form.Caption()));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(ScrollIncrement);
        // Dragging the thumb scrolls when it is released.
        bar->setTracking(false);
    }
    // The frame is not known until the window manager has decorated the window: until then the
    // outer size stands for the client area, and is corrected once it is known.
    move(form.Left(), form.Top());
    resize(m_outerSize);
}

QPoint TFormWindow::ScrollOffset() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void TFormWindow::InvalidateArea(const TRect& area) {
    const QPoint offset = ScrollOffset();
    const TRect visible =
        area.Offset(-offset.x(), -offset.y())
            .Intersected(TRect::FromBounds(0, 0, viewport()->width(), viewport()->height()));
    if (!visible.IsEmpty())
        viewport()->update(static_cast<int>(visible.Left), static_cast<int>(visible.Top),
                           static_cast<int>(visible.Width()), static_cast<int>(visible.Height()));
}

bool TFormWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // Handled here, before QWidget would take Tab for moving the focus and the scroll area
        // would scroll on arrow keys and Page Up and Down.
        KeyDown(static_cast<QKeyEvent&>(*event));
        return true;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        FitOuterSizeToFrame();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

void TFormWindow::KeyDown(const QKeyEvent& event) {
    m_form.DispatchKeyDown(VirtualKeyOf(event), ShiftStateFromQt(event.modifiers()));
}

bool TFormWindow::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Paint) {
        Paint(static_cast<QPaintEvent*>(event)->rect());
        return true;
    }
    if (event->type() == QEvent::Resize)
        UpdateScrollBars();
    return QAbstractScrollArea::viewportEvent(event);
}

void TFormWindow::Paint(const QRect& dirty) {
    QPainter painter(viewport());
    // Pictures stay crisp when a screen scales the window up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPoint offset = ScrollOffset();
    painter.translate(-offset);
    TQtCanvas canvas(painter, palette());
    const QRect area = dirty.translated(offset);
    m_form.PaintClient(canvas, TRect::FromBounds(area.x(), area.y(), area.width(), area.height()));
}

void TFormWindow::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
}

void TFormWindow::UpdateScrollBars() {
    const TRect range = m_form.ScrollRange();
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    const auto width = static_cast<int>(std::min(range.Right, most));
    const auto height = static_cast<int>(std::min(range.Bottom, most));
    // Whether a bar is needed is decided by the client area as it would be without bars; the
    // viewport itself is smaller while they show, which would keep them up.
    const QSize withoutBars = maximumViewportSize();
    const bool fits = width <= withoutBars.width() && height <= withoutBars.height();
    const QSize page = fits ? withoutBars : viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, width - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, std::max(0, height - page.height()));
    verticalScrollBar()->setPageStep(page.height());
}

void TFormWindow::FitOuterSizeToFrame() {
    if (m_fittedToFrame || !windowHandle() || !isVisible())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    m_fittedToFrame = true;
    resize(m_outerSize.shrunkBy(frame));
}
