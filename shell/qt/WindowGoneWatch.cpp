#include "WindowGoneWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <xcb/xcb.h>

TWindowGoneWatch::TWindowGoneWatch(const QWidget& window, std::function<void()> gone)
    : m_window(window.winId()), m_gone(std::move(gone)) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCoreApplication::instance()->installNativeEventFilter(this);
}

TWindowGoneWatch::~TWindowGoneWatch() {
    if (QCoreApplication* qt = QCoreApplication::instance())
        qt->removeNativeEventFilter(this);
}

bool TWindowGoneWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Only the server's own word counts: an event that another client sent has the top bit set.
    if (event->response_type != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (destroyed->window == m_window)
        m_gone();
    return false;
}
