#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// Fails a test that is still running after a generous time, and closes any modal window it left
// waiting, so that a test stuck in a box's loop ends instead of hanging the suite.
class TWatchdog final : public testing::EmptyTestEventListener {
public:
    static constexpr int Milliseconds = 60'000;

    TWatchdog() {
        m_timer.setSingleShot(true);
        m_timer.setInterval(Milliseconds);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            ADD_FAILURE() << "still running after " << Milliseconds << " ms";
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    }

    void OnTestStart(const testing::TestInfo&) override { m_timer.start(); }
    void OnTestEnd(const testing::TestInfo&) override { m_timer.stop(); }

private:
    QTimer m_timer;
};
