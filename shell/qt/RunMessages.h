#pragma once

#include <QtGlobal>

// While the program runs, passes each of Qt's messages on as Qt would, but a message said again
// while it is still the last one said goes no further. When the display server goes, Qt's
// threads that talk to it may each report the broken connection before the first of them ends
// the program: the user is told once.
class TRunMessages {
public:
    TRunMessages();
    ~TRunMessages();
    TRunMessages(const TRunMessages&) = delete;
    TRunMessages& operator=(const TRunMessages&) = delete;
};
