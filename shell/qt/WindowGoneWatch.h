#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <functional>

// Calls back when the X server reports a top-level window destroyed by another program, which
// Qt itself does not turn into any event. Watches nothing on other window systems.
class TWindowGoneWatch final : public QAbstractNativeEventFilter {
public:
    TWindowGoneWatch(const QWidget& window, std::function<void()> gone);
    ~TWindowGoneWatch() override;
    TWindowGoneWatch(const TWindowGoneWatch&) = delete;
    TWindowGoneWatch& operator=(const TWindowGoneWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    WId m_window;
    std::function<void()> m_gone;
};
