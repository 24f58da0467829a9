#include "FormWindow.h"

#include "PixelScale.h"
#include "QtRect.h"
#include "TApplication.h"
#include "TForm.h"
#include "VirtualKeyFromQt.h"
#include "WindowFrame.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWindow>
#include <cmath>
#include <optional>
#include <utility>

namespace {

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
        bar->setTracking(false);
        bar->installEventFilter(this);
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

std::int64_t TFormWindow::PixelScale() const {
    return WholePixelScale(viewport()->devicePixelRatioF());
}

TRect TFormWindow::ToScreenPixels(const QRect& area) const {
    const double ratio = viewport()->devicePixelRatioF();
    const auto down = [ratio](int at) { return static_cast<std::int64_t>(std::floor(at * ratio)); };
    const auto up = [ratio](int at) { return static_cast<std::int64_t>(std::ceil(at * ratio)); };
    return {down(area.left()), down(area.top()), up(area.left() + area.width()),
            up(area.top() + area.height())};
}

QRect TFormWindow::FromScreenPixels(const TRect& area) const {
    const double ratio = viewport()->devicePixelRatioF();
    const auto down = [ratio](std::int64_t at) {
        return ToInt(static_cast<std::int64_t>(std::floor(static_cast<double>(at) / ratio)));
    };
    const auto up = [ratio](std::int64_t at) {
        return ToInt(static_cast<std::int64_t>(std::ceil(static_cast<double>(at) / ratio)));
    };
    const int left = down(area.Left);
    const int top = down(area.Top);
    return {left, top, up(area.Right) - left, up(area.Bottom) - top};
}

void TFormWindow::InvalidateArea(const TRect& area) {
    const TRect visible = m_view.ClientAreaOf(area);
    if (!visible.IsEmpty())
        viewport()->update(FromScreenPixels(visible));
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
    // Drawn in the screen's own pixels, each of the form's a whole number of them: at a scale of
    // 1.5 Qt's own pixels would make the pictures' columns one and two screen pixels wide in turn.
    const double ratio = viewport()->devicePixelRatioF();
    const auto scale = static_cast<double>(m_view.Scale());
    painter.scale(1 / ratio, 1 / ratio);
    painter.translate(-scale * static_cast<double>(m_view.ScrollLeft()),
                      -scale * static_cast<double>(m_view.ScrollTop()));
    painter.scale(scale, scale);
    TQtCanvas canvas(painter, palette());
    // One rectangle at a time: clipped to a single rectangle, Qt copies pictures straight, where
    // a clip of several (the shot's old and new places when it is fired again) sends every span
    // of them through its general, far larger drawing code.
    const bool severalRects = dirty.rectCount() > 1;
    for (const QRect& rect : dirty) {
        const TRect area = m_view.FormAreaOf(ToScreenPixels(rect));
        if (severalRects)
            painter.setClipRect(ToQRect(area));
        m_form.PaintClient(canvas, area);
    }
}

void TFormWindow::scrollContentsBy(int dx, int dy) {
    // What moved, in Qt's pixels, is a whole number of them only where the screen's scale is
    // the form's whole multiple; else all of it is painted again.
    const auto scale = static_cast<double>(m_view.Scale());
    if (scale == viewport()->devicePixelRatioF())
        viewport()->scroll(dx, dy);
    else
        viewport()->update();
}

void TFormWindow::UpdateScrollBars() {
    // Decided from the client area as it would be without bars: the viewport itself is smaller
    // while they show. Qt lays the bars out with their size hints.
    // Decided in the screen's own pixels, of which a pixel of the form is a whole number.
    m_view.SetScale(PixelScale());
    const TRect withoutBars = ToScreenPixels({{0, 0}, maximumViewportSize()});
    const TRect thickness = ToScreenPixels({0, 0, verticalScrollBar()->sizeHint().width(),
                                            horizontalScrollBar()->sizeHint().height()});
    m_view.Resize({withoutBars.Width(), withoutBars.Height()},
                  {thickness.Width(), thickness.Height()});
    Apply(*horizontalScrollBar(), m_view.Bar(TScrollAxis::Horizontal), m_view.ScrollLeft());
    Apply(*verticalScrollBar(), m_view.Bar(TScrollAxis::Vertical), m_view.ScrollTop());
}

void TFormWindow::BarAction(TScrollAxis axis, QScrollBar& bar, int action) {
    if (action == QAbstractSlider::SliderMove) {
        // The thumb dragged, which Qt reports only while tracking is on, or let go.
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

void TFormWindow::wheelEvent(QWheelEvent* event) {
    Wheel(*event);
    event->accept();
}

bool TFormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QAbstractScrollArea::eventFilter(watched, event);
    Wheel(static_cast<QWheelEvent&>(*event));
    return true;
}

void TFormWindow::Wheel(const QWheelEvent& event) {
    // Qt counts a turn away from the user, or to the left, as positive; touchpads give pixels,
    // Qt's, which the view takes in the screen's own.
    const bool pixels = !event.pixelDelta().isNull();
    const QPoint delta =
        pixels ? (QPointF(event.pixelDelta()) * viewport()->devicePixelRatioF()).toPoint()
               : event.angleDelta();
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const auto unit = pixels ? TWheelTurn::TUnit::Pixels : TWheelTurn::TUnit::Notches;
    TScrolled scrolled = m_view.Wheel({TScrollAxis::Vertical, -delta.y(), unit, shift});
    scrolled += m_view.Wheel({TScrollAxis::Horizontal, -delta.x(), unit, shift});
    if (!scrolled.Any())
        return;
    // The bars follow the view, and Qt scrolls the client area by as much as they moved.
    horizontalScrollBar()->setValue(ToInt(m_view.ScrollLeft()));
    verticalScrollBar()->setValue(ToInt(m_view.ScrollTop()));
}

void TFormWindow::FitOuterSizeToFrame() {
    if (m_fittedToFrame || !windowHandle() || !isVisible())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    m_fittedToFrame = true;
    resize(ClientSize(frame));
    // Some window managers (KDE's) take the fitted size's request as one to put the client area
    // where the frame was asked for; the frame goes there again, now that Qt knows the frame.
    move(m_form.Left(), m_form.Top());
}
