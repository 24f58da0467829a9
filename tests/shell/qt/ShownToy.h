#pragma once

#include "QtWindowSystem.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit1Files.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

// The toy in its Qt window on the offscreen platform.
struct TShownToy {
    // Declared first, so that it outlives the form it is kept in.
    TForm1* form = nullptr;
    TQtWindowSystem windowSystem;
    TApplication application{windowSystem, "tanktoy"};
    TFormWindow* window = nullptr;

    TShownToy() {
        application.CreateForm(form);
        window = &windowSystem.Show(*form);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // The client area as it is drawn now, one pixel per image pixel.
    QImage Grab() const {
        return window->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The desktop's button colours, as pixels.
    QRgb Face() const { return Colour(QPalette::Button); }
    QRgb Highlight() const { return Colour(QPalette::Light); }
    QRgb Shadow() const { return Colour(QPalette::Dark); }
    QRgb Colour(QPalette::ColorRole role) const {
        return window->palette().color(QPalette::Active, role).rgb();
    }

    // Where a point of the panel is in the client area, at the current scroll position.
    QPoint OnPanel(int left, int top) const {
        return QPoint(48 + left, 24 + top) - window->ScrollOffset();
    }
};

// A picture as built into the program.
inline QImage Picture(std::string_view name) {
    for (const TEmbeddedFile& file : Unit1Files())
        if (file.Name == name)
            return QImage::fromData(file.Bytes.data(), static_cast<int>(file.Bytes.size()), "BMP")
                .convertToFormat(QImage::Format_RGB32);
    ADD_FAILURE() << "no picture " << name;
    return {};
}

// How many pixels of the picture differ from the image, the picture's corner put at `at`.
inline int PictureMismatches(const QImage& image, const QImage& picture, QPoint at) {
    int mismatches = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (image.pixel(at + QPoint(x, y)) != picture.pixel(x, y))
                ++mismatches;
    return mismatches;
}

// Lets the event loop run until the condition holds or a generous deadline passes.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
