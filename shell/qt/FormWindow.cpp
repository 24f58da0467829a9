#include "FormWindow.h"

#include "ScrollBars.h"
#include "TApplication.h"
#include "TForm.h"
#include "VirtualKeyFromQt.h"
#include "WindowFrame.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <climits>

namespace {

// What the layer gives is clamped to Qt's int coordinates.
int ToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

QSize ToQSize(TSize size) {
    return {ToInt(size.Width), ToInt(size.Height)};
}

void Apply(QScrollBar& bar, const TScrollBar& decided) {
    // A bar whose range is empty is hidden by the scroll area, and shown once it is not.
    bar.setRange(0, ToInt(decided.MaxPosition()));
    bar.setPageStep(ToInt(decided.Page));
}

} // namespace

TFormWindow::TFormWindow(TForm& form) : m_form(form) {
    setWindowTitle(QString::fromStdString(form.Caption()));
    // What task bars show for the window: the application's title, as for the program.
    setWindowIconText(QString::fromStdString(form.Application().Title()));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(ScrollIncrement);
        bar->setTracking(ScrollTracking);
    }
    // The frame is not known until the window manager has decorated the window: until then the
    // window is sized as if it had none, and is fitted once it is known.
    move(form.Left(), form.Top());
    resize(ClientSize({}));
}

QSize TFormWindow::ClientSize(const QMargins& frame) const {
    return ToQSize(ClientSizeInFrame({m_form.Width(), m_form.Height()},
                                     {frame.left(), frame.top(), frame.right(), frame.bottom()}));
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
        Paint(static_cast<QPaintEvent*>(event)->region());
        return true;
    }
    if (event->type() == QEvent::Resize)
        UpdateScrollBars();
    return QAbstractScrollArea::viewportEvent(event);
}

void TFormWindow::Paint(const QRegion& dirty) {
    QPainter painter(viewport());
    // Pictures stay crisp when a screen scales the window up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPoint offset = ScrollOffset();
    painter.translate(-offset);
    TQtCanvas canvas(painter, palette());
    // One rectangle at a time: clipped to a single rectangle, Qt copies pictures straight, where
    // a clip of several (the shot's old and new places when it is fired again) sends every span
    // of them through its general, far larger drawing code.
    const bool severalRects = dirty.rectCount() > 1;
    for (const QRect& rect : dirty) {
        const QRect area = rect.translated(offset);
        if (severalRects)
            painter.setClipRect(area);
        m_form.PaintClient(canvas,
                           TRect::FromBounds(area.x(), area.y(), area.width(), area.height()));
    }
}

void TFormWindow::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
}

void TFormWindow::UpdateScrollBars() {
    // Decided from the client area as it would be without bars: the viewport itself is smaller
    // while they show. Qt lays the bars out with their size hints.
    const QSize withoutBars = maximumViewportSize();
    const TScrollBars bars = DecideScrollBars(
        {withoutBars.width(), withoutBars.height()},
        {verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height()},
        m_form.ScrollRange());
    Apply(*horizontalScrollBar(), bars.Horizontal);
    Apply(*verticalScrollBar(), bars.Vertical);
}

void TFormWindow::FitOuterSizeToFrame() {
    if (m_fittedToFrame || !windowHandle() || !isVisible())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    m_fittedToFrame = true;
    resize(ClientSize(frame));
}
