#pragma once

#include <QtGlobal>

// Watches what Qt says while it opens the display, which it says only when something fails. On a
// fatal message it prints one line naming the cause and ends the program with status 1, where Qt
// would abort: a missing display is named as such, any other failure by Qt's own words.
class TStartUpMessages {
public:
    TStartUpMessages();
    ~TStartUpMessages();
    TStartUpMessages(const TStartUpMessages&) = delete;
    TStartUpMessages& operator=(const TStartUpMessages&) = delete;

private:
    QtMessageHandler m_usual;
};
