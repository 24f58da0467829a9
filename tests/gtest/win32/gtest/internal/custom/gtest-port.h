#pragma once

// GoogleTest's configuration for the Windows builds, found before its own (empty) one. Their
// compiler's threads are Win32's, whose C++ library has no std::mutex, with which GoogleTest
// would build the one class it takes from the standard's threads: that class is given here, on a
// Win32 event.
#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

// Lets a thread wait until another one says it may go on.
class Notification {
public:
    Notification();
    ~Notification();
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify();
    void WaitForNotification();

private:
    void* m_event;
};

} // namespace testing::internal
