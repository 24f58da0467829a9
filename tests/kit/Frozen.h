#pragma once

#include <sys/types.h>

namespace kit {

// Holds a process still (SIGSTOP) for as long as this lives, then lets it go on (SIGCONT). The
// process need not be this one's child: a program that a launcher starts apart from itself, as
// Wine does, is held still as well.
class TFrozen {
public:
    // Returns once the process has stopped; throws std::runtime_error when it has ended or does
    // not stop within a generous deadline.
    explicit TFrozen(pid_t pid);
    ~TFrozen();
    TFrozen(const TFrozen&) = delete;
    TFrozen& operator=(const TFrozen&) = delete;

private:
    pid_t m_pid;
};

} // namespace kit
