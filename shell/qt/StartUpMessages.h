#pragma once

#include <QtGlobal>

// Watches what is said while Qt opens the display, which is said only when something fails: Qt's
// own messages, and what the libraries beneath it write straight to standard error (the Wayland
// client library does). On Qt's fatal message it prints one line naming the cause and ends the
// program with status 1, where Qt would abort: a missing display is named as such, with the
// library's reason when one gave it, any other failure by Qt's own words. Once Qt is up, what the
// libraries wrote goes on to standard error as it was.
class TStartUpMessages {
public:
    TStartUpMessages();
    ~TStartUpMessages();
    TStartUpMessages(const TStartUpMessages&) = delete;
    TStartUpMessages& operator=(const TStartUpMessages&) = delete;

private:
    QtMessageHandler m_usual;
};
