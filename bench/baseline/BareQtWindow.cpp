// The yardstick of the window benchmarks: what a plain Qt Widgets program needs to show what the
// toy shows. A 696 x 480 window with the toy's title and place, a scroll area holding a 569 x 385
// canvas, and a 9 x 9 square on it. The arrow keys move the square 4 pixels; the space bar puts it
// back at its start and starts a precise 10 ms timer, each tick of which moves it 6 pixels right,
// for good, repainting only its old and new places.
#include <QApplication>
#include <QBasicTimer>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimerEvent>

namespace {

class TSquareCanvas final : public QWidget {
public:
    // Where the toy's shot starts when it is fired to the right after one step right.
    static constexpr QPoint Start{48 + 133, 24 + 60};
    static constexpr QSize SquareSize{9, 9};

    TSquareCanvas() {
        setFixedSize(569, 385);
        // Every pixel is painted here, so Qt need not fill the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().color(QPalette::Button));
        painter.fillRect(QRect(m_square, SquareSize), QColor(236, 0, 40));
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Left:
            MoveSquare(m_square + QPoint(-4, 0));
            break;
        case Qt::Key_Right:
            MoveSquare(m_square + QPoint(4, 0));
            break;
        case Qt::Key_Up:
            MoveSquare(m_square + QPoint(0, -4));
            break;
        case Qt::Key_Down:
            MoveSquare(m_square + QPoint(0, 4));
            break;
        case Qt::Key_Space:
            MoveSquare(Start);
            if (!m_flight.isActive())
                m_flight.start(10, Qt::PreciseTimer, this);
            break;
        default:
            QWidget::keyPressEvent(event);
        }
    }

    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() == m_flight.timerId())
            MoveSquare(m_square + QPoint(6, 0));
        else
            QWidget::timerEvent(event);
    }

private:
    void MoveSquare(QPoint to) {
        update(QRect(m_square, SquareSize));
        m_square = to;
        update(QRect(m_square, SquareSize));
    }

    QPoint m_square{Start};
    QBasicTimer m_flight;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    QScrollArea window;
    window.setWindowTitle("Form1");
    window.setFrameShape(QFrame::NoFrame);
    // Declared after the window, the canvas goes first, so the window never deletes it.
    TSquareCanvas canvas;
    window.setWidget(&canvas);
    window.move(423, 174);
    window.resize(696, 480);
    window.show();
    canvas.setFocus();
    return QApplication::exec();
}
