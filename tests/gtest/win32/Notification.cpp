#include "gtest/internal/custom/gtest-port.h"
#include <windows.h>

namespace testing::internal {

// Manual reset: once notified, every wait returns at once.
Notification::Notification() : m_event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

Notification::~Notification() {
    CloseHandle(m_event);
}

void Notification::Notify() {
    SetEvent(m_event);
}

void Notification::WaitForNotification() {
    WaitForSingleObject(m_event, INFINITE);
}

} // namespace testing::internal
