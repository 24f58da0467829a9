#include "ShownToy.h"
#include "VirtualKeys.h"

#include <QScrollBar>
#include <QStyleHints>
#include <QWheelEvent>
#include <limits>

namespace {

class Window : public testing::Test, protected TShownToy {};

TEST_F(Window, StartShowsThePanelWithItsBevelAndTheTankFacingUp) {
    EXPECT_EQ(window->windowTitle(), "Form1");
    const QImage shot = Grab();
    EXPECT_EQ(PictureMismatches(shot, Picture("gt1.bmp"), OnPanel(104, 48)), 0);

    const struct {
        QPoint at;
        QRgb colour;
        const char* what;
    } pixels[] = {
        {{10, 10}, Face(), "window background"},
        {{600, 400}, Face(), "window background right of and below the panel"},
        {OnPanel(0, 0), Highlight(), "bevel, top-left corner"},
        {OnPanel(260, 0), Highlight(), "bevel, top edge"},
        {OnPanel(0, 180), Highlight(), "bevel, left edge"},
        {OnPanel(520, 180), Shadow(), "bevel, right edge"},
        {OnPanel(260, 360), Shadow(), "bevel, bottom edge"},
        {OnPanel(520, 0), Shadow(), "bevel, top-right corner"},
        {OnPanel(0, 360), Shadow(), "bevel, bottom-left corner"},
        {OnPanel(1, 1), Face(), "panel face inside the bevel"},
        {OnPanel(148, 60), Face(), "where gt2 stands, hidden"},
        {OnPanel(212, 60), Face(), "where gt4 stands, hidden"},
        {OnPanel(164, 132), Face(), "where the shot stands, hidden"},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(shot.pixel(p.at), p.colour) << p.what;
}

TEST_F(Window, TaskBarsNameItByTheApplicationsTitleWhileItsCaptionStaysForm1) {
    // What task bars show comes from the icon name (_NET_WM_ICON_NAME on X11), not the caption.
    EXPECT_EQ(window->windowIconText(), "tanktoy");
    EXPECT_EQ(window->windowTitle(), "Form1");
}

TEST_F(Window, ATurnShowsThePictureTrailingOneStep) {
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(PictureMismatches(Grab(), Picture("gt2.bmp"), OnPanel(104, 48)), 0);
    QTest::keyClick(window, Qt::Key_A);
    const QImage shot = Grab();
    EXPECT_EQ(PictureMismatches(shot, Picture("gt2.bmp"), OnPanel(108, 48)), 0);
    EXPECT_EQ(shot.pixel(OnPanel(105, 60)), Face()); // the column the picture left
}

TEST_F(Window, AKeyWithoutAWindowsCodeStillReachesTheHandler) {
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Right);
    // The picture trails at (108, 48); any key-down brings it onto the tank.
    QTest::keyClick(window, Qt::Key_Launch0);
    EXPECT_EQ(PictureMismatches(Grab(), Picture("gt2.bmp"), OnPanel(112, 48)), 0);
}

TEST_F(Window, TheShotFliesAcrossThePanelAndIsDrawnWhereItIs) {
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Space); // fired down from (104, 52): starts at (116, 77)
    ASSERT_TRUE(WaitFor([&] { return form->gbull->Top() >= 77 + 3 * 6; }));
    // Nothing runs between reading the place and drawing, so both see the same state.
    const QPoint place = OnPanel(form->gbull->Left(), form->gbull->Top());
    const QImage shot = Grab();
    EXPECT_EQ(form->gbull->Left(), 116);
    EXPECT_EQ(PictureMismatches(shot, Picture("gbull.bmp"), place), 0);
    EXPECT_EQ(shot.pixel(OnPanel(120, 81)), Face()); // the start, left behind
}

TEST_F(Window, TheShotCoversTheTank) {
    form->gbull->SetLeft(116); // where a shot fired up starts
    form->gbull->SetTop(48);
    form->gbull->SetVisible(true);
    EXPECT_EQ(PictureMismatches(Grab(), Picture("gbull.bmp"), OnPanel(116, 48)), 0);
}

TEST_F(Window, PicturesAreClippedToThePanel) {
    const QImage ball = Picture("gbull.bmp");
    const struct {
        int left, top;
        QRect inside;   // the part of the 9 x 9 ball that stays on the panel
        QPoint outside; // a pixel of the ball past the edge, in the ball's own coordinates
    } cases[] = {
        {-4, 100, {4, 0, 5, 9}, {2, 4}},
        {516, 100, {0, 0, 5, 9}, {6, 4}},
        {100, -4, {0, 4, 9, 5}, {4, 2}},
        {100, 356, {0, 0, 9, 5}, {4, 6}},
    };
    form->gbull->SetVisible(true);
    for (const auto& c : cases) {
        form->gbull->SetLeft(c.left);
        form->gbull->SetTop(c.top);
        const QImage shot = Grab();
        const QPoint corner = OnPanel(c.left, c.top);
        EXPECT_EQ(PictureMismatches(shot, ball.copy(c.inside), corner + c.inside.topLeft()), 0)
            << c.left << "," << c.top;
        EXPECT_EQ(shot.pixel(corner + c.outside), Face()) << c.left << "," << c.top;
    }
}

TEST_F(Window, PicturesAtThe32BitLimitsAreNotDrawnAnywhere) {
    constexpr Integer max = std::numeric_limits<Integer>::max();
    constexpr Integer min = std::numeric_limits<Integer>::min();
    const QImage before = [&] {
        form->gt1->SetVisible(false);
        return Grab();
    }();
    for (TImage* picture : {form->gt1, form->gbull})
        picture->SetVisible(true);
    for (const auto& [left, top] :
         {std::pair{max, max}, {min, min}, {max - 3, 10}, {10, min + 2}, {min, max}}) {
        for (TImage* picture : {form->gt1, form->gbull}) {
            picture->SetLeft(left);
            picture->SetTop(top);
        }
        EXPECT_EQ(Grab(), before) << left << "," << top;
    }
}

TEST_F(Window, ScrollBarsShowOnlyWhileTheClientAreaIsSmallerThanThePanelReaches) {
    // Once one bar shows, the other allows for the room it takes.
    const int across = window->verticalScrollBar()->sizeHint().width();
    const int down = window->horizontalScrollBar()->sizeHint().height();
    const struct {
        int width, height;
        bool horizontal, vertical;
    } sizes[] = {
        {569, 385, false, false},
        {570, 386, false, false},
        {568, 500, true, false},
        {700, 384, false, true},
        {568, 384, true, true},
        {400, 300, true, true},
        {569 + across - 1, 384, true, true},
        {569 + across, 384, false, true},
        {568, 385 + down - 1, true, true},
        {568, 385 + down, true, false},
    };
    // Whatever came before: from no bars, from both bars, from each bar alone.
    const QSize before[] = {{900, 700}, {500, 300}, {500, 700}, {900, 300}};
    const auto barsAre = [&](bool horizontal, bool vertical) {
        return window->horizontalScrollBar()->isVisible() == horizontal &&
               window->verticalScrollBar()->isVisible() == vertical;
    };
    for (const QSize& from : before)
        for (const auto& to : sizes) {
            window->resize(from);
            ASSERT_TRUE(WaitFor([&] { return barsAre(from.width() < 569, from.height() < 385); }))
                << "at " << from.width() << " x " << from.height();
            window->resize(to.width, to.height);
            EXPECT_TRUE(WaitFor([&] { return barsAre(to.horizontal, to.vertical); }))
                << "from " << from.width() << " x " << from.height() << " to " << to.width << " x "
                << to.height << ": horizontal bar " << window->horizontalScrollBar()->isVisible()
                << ", vertical bar " << window->verticalScrollBar()->isVisible();
        }
}

TEST_F(Window, ScrollingShiftsThePanelAndTheKeyboardNeverScrolls) {
    window->resize(400, 300);
    ASSERT_TRUE(WaitFor([&] { return window->verticalScrollBar()->isVisible(); }));
    QScrollBar& bar = *window->horizontalScrollBar();
    EXPECT_EQ(bar.singleStep(), 8);
    EXPECT_EQ(bar.pageStep(), window->viewport()->width());
    EXPECT_FALSE(bar.hasTracking());

    for (Qt::Key key :
         {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Tab, Qt::Key_Space})
        QTest::keyClick(window, key);
    EXPECT_EQ(window->ScrollOffset(), QPoint(0, 0));
    EXPECT_EQ(form->gt1->Left(), 108); // the keys went to the tank instead

    QScrollBar& vertical = *window->verticalScrollBar();
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    vertical.triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int down = std::min(vertical.pageStep(), vertical.maximum());
    EXPECT_EQ(window->ScrollOffset(), QPoint(8, down));
    EXPECT_EQ(vertical.maximum(), 385 - window->viewport()->height());
    const QImage shot = Grab();
    const int row = 24 + 200 - down; // a row of the panel's left edge
    EXPECT_EQ(shot.pixel(40, row), Highlight());
    EXPECT_EQ(shot.pixel(39, row), Face());

    // A dragged thumb moves the view only once it is let go.
    bar.setSliderDown(true);
    bar.setSliderPosition(30);
    EXPECT_EQ(window->ScrollOffset(), QPoint(8, down));
    bar.setSliderDown(false);
    EXPECT_EQ(window->ScrollOffset(), QPoint(30, down));
    // Where Qt moves the bar by itself (its menu's "Scroll here"), the view follows.
    bar.setValue(20);
    EXPECT_EQ(window->ScrollOffset(), QPoint(20, down));
    EXPECT_EQ(Grab().pixel(48 - 20, row), Highlight());
}

// The wheel scrolls by the layer's rule wherever it is turned, over a bar too, where Qt's own bar
// would step by its own rule; a touchpad's pixels come as they are.
TEST_F(Window, TheWheelScrollsByTheLayersRuleOverTheClientAreaAndOverEitherBar) {
    window->resize(400, 300);
    ASSERT_TRUE(WaitFor([&] { return window->verticalScrollBar()->isVisible(); }));
    // Qt's own bars would step a line a notch, 8 pixels.
    const int qtLines = QGuiApplication::styleHints()->wheelScrollLines();
    QGuiApplication::styleHints()->setWheelScrollLines(1);
    const auto turn = [](QWidget& over, QPoint pixels, QPoint angle, Qt::KeyboardModifiers keys) {
        QWheelEvent wheel(QPointF(4, 4), over.mapToGlobal(QPointF(4, 4)), pixels, angle,
                          Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&over, &wheel);
    };
    const struct {
        const char* what;
        QWidget* over;
        QPoint pixels, angle;
        Qt::KeyboardModifiers keys;
        QPoint offset;
    } turns[] = {
        {"a notch down over the client area", window->viewport(), {}, {0, -120}, {}, {0, 24}},
        {"a notch down over the vertical bar",
         window->verticalScrollBar(),
         {},
         {0, -120},
         {},
         {0, 48}},
        {"a notch up with Shift over the horizontal bar",
         window->horizontalScrollBar(),
         {},
         {0, 120},
         Qt::ShiftModifier,
         {0, 48}},
        {"a notch down with Shift", window->viewport(), {}, {0, -120}, Qt::ShiftModifier, {24, 48}},
        {"a touchpad's swipe", window->viewport(), {-5, 7}, {-60, 84}, {}, {29, 41}},
    };
    for (const auto& t : turns) {
        turn(*t.over, t.pixels, t.angle, t.keys);
        EXPECT_EQ(window->ScrollOffset(), t.offset) << t.what;
        EXPECT_EQ(window->horizontalScrollBar()->value(), t.offset.x()) << t.what;
        EXPECT_EQ(window->verticalScrollBar()->value(), t.offset.y()) << t.what;
    }
    QGuiApplication::styleHints()->setWheelScrollLines(qtLines);
}

TEST_F(Window, DrivingPastTheEdgeNeverChangesTheScrollRange) {
    for (int step = 0; step < 200; ++step)
        QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(form->gt1->Left(), 904);
    EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
    window->resize(400, 300);
    ASSERT_TRUE(WaitFor([&] { return window->horizontalScrollBar()->isVisible(); }));
    EXPECT_EQ(window->horizontalScrollBar()->maximum(), 569 - window->viewport()->width());
}

TEST_F(Window, OnlyThePlacesMarkedForRedrawingAreRepainted) {
    struct TPaintSpy : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } spy;
    QApplication::processEvents();
    window->viewport()->installEventFilter(&spy);
    QTest::keyClick(window, Qt::Key_Up);
    ASSERT_TRUE(WaitFor([&] { return !spy.painted.isEmpty(); }));
    QApplication::processEvents();
    // The tank moved from (104, 48) to (104, 44): only its old and new places are repainted.
    const QRegion expected = QRegion(QRect(OnPanel(104, 44), QSize(25, 29)));
    EXPECT_EQ(spy.painted, expected);
    window->viewport()->removeEventFilter(&spy);
}

} // namespace
