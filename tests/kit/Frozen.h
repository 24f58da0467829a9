#pragma once

#include "ChildProcess.h"

namespace kit {

// Holds a program still (SIGSTOP) for as long as this lives, then lets it go on (SIGCONT).
class TFrozen {
public:
    // Returns once the program has stopped; throws std::runtime_error when it does not within a
    // generous deadline or ends.
    explicit TFrozen(TChildProcess& process);
    ~TFrozen();
    TFrozen(const TFrozen&) = delete;
    TFrozen& operator=(const TFrozen&) = delete;

private:
    TChildProcess& m_process;
};

} // namespace kit
