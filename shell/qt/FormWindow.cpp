#include "FormWindow.h"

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
#include <optional>
#include <utility>

namespace {

// What the layer gives is clamped to Qt's int coordinates.
int ToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

QSize ToQSize(TSize size) {
    return {ToInt(size.Width), ToInt(size.Height)};
}

void Apply(QScrollBar& bar, const TScrollBar& decided, std::int64_t position) {
    // A bar whose range is empty is hidden by the scroll area, and shown once it is not.
    bar.setRange(0, ToInt(decided.MaxPosition()));
    bar.setPageStep(ToInt(decided.Page));
    bar.setValue(ToInt(position));
}

// What a click on one of Qt's bars asks of the scroll view.
std::optional<TScrollRequest> RequestOf(int action) {
    constexpr std::pair<int, TScrollRequest> requests[] = {
        {QAbstractSlider::SliderSingleStepSub, TScrollRequest::LineBack},
        {QAbstractSlider::SliderSingleStepAdd, TScrollRequest::LineOn},
        {QAbstractSlider::SliderPageStepSub, TScrollRequest::PageBack},
        {QAbstractSlider::SliderPageStepAdd, TScrollRequest::PageOn},
        {QAbstractSlider::SliderToMinimum, TScrollRequest::ToStart},
        {QAbstractSlider::SliderToMaximum, TScrollRequest::ToEnd},
    };
    for (const auto& [qtAction, request] : requests)
        if (qtAction == action)
            return request;
    return std::nullopt;
}

QRect ToQRect(const TRect& area) {
    return {ToInt(area.Left), ToInt(area.Top), ToInt(area.Width()), ToInt(area.Height())};
}

TRect FromQRect(const QRect& rect) {
    return TRect::FromBounds(rect.x(), rect.y(), rect.width(), rect.height());
}

} // namespace

TFormWindow::TFormWindow(TForm& form) : m_form(form), m_view(form) {
    setWindowTitle(QString::fromStdString(form.Caption()));
    // What task bars show for the window: the application's title, as for the program.
    setWindowIconText(QString::fromStdString(form.Application().Title()));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (const TScrollAxis axis : {TScrollAxis::Horizontal, TScrollAxis::Vertical}) {
        QScrollBar* bar =
            axis == TScrollAxis::Horizontal ? horizontalScrollBar() : verticalScrollBar();
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(ScrollIncrement);
        // Without tracking a dragged thumb moves the bar only once it is let go.
        bar->setTracking(ScrollTracking);
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, axis, bar](int action) { BarAction(axis, *bar, action); });
        connect(bar, &QAbstractSlider::valueChanged, this,
                [this, axis, bar] { BarMoved(axis, *bar); });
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
    return {ToInt(m_view.ScrollLeft()), ToInt(m_view.ScrollTop())};
}

void TFormWindow::InvalidateArea(const TRect& area) {
    const TRect visible = m_view.ClientAreaOf(area);
    if (!visible.IsEmpty())
        viewport()->update(ToQRect(visible));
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
        const TRect area = m_view.FormAreaOf(FromQRect(rect));
        if (severalRects)
            painter.setClipRect(ToQRect(area));
        m_form.PaintClient(canvas, area);
    }
}

void TFormWindow::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
}

void TFormWindow::UpdateScrollBars() {
    // Decided from the client area as it would be without bars: the viewport itself is smaller
    // while they show. Qt lays the bars out with their size hints.
    const QSize withoutBars = maximumViewportSize();
    m_view.Resize(
        {withoutBars.width(), withoutBars.height()},
        {verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height()});
    Apply(*horizontalScrollBar(), m_view.Bar(TScrollAxis::Horizontal), m_view.ScrollLeft());
    Apply(*verticalScrollBar(), m_view.Bar(TScrollAxis::Vertical), m_view.ScrollTop());
}

void TFormWindow::BarAction(TScrollAxis axis, QScrollBar& bar, int action) {
    if (action == QAbstractSlider::SliderMove) {
        // The thumb dragged, which Qt reports only while tracking is on, or let go (or the wheel).
        m_view.ThumbDragged(axis, bar.sliderPosition());
        if (bar.isSliderDown())
            return;
        m_view.ThumbReleased(axis);
    } else if (const auto request = RequestOf(action)) {
        m_view.Request(axis, *request);
    } else {
        return;
    }
    // Qt gives the bar the slider's position once the action is handled.
    bar.setSliderPosition(ToInt(m_view.Position(axis)));
}

void TFormWindow::BarMoved(TScrollAxis axis, QScrollBar& bar) {
    if (bar.value() == m_view.Position(axis))
        return;
    m_view.ThumbDragged(axis, bar.value());
    m_view.ThumbReleased(axis);
    bar.setValue(ToInt(m_view.Position(axis)));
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
