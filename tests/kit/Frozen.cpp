#include "Frozen.h"

#include "Waiting.h"

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace kit {

namespace {

// The state letter of a process in /proc: R, S, T (stopped), Z (ended, not yet reaped) and so
// on; '?' when there is no such process.
char StateOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto end = line.rfind(')');
    return end == std::string::npos || end + 2 >= line.size() ? '?' : line[end + 2];
}

} // namespace

TFrozen::TFrozen(pid_t pid) : m_pid(pid) {
    const std::string what = "process " + std::to_string(m_pid) + " could not be held still: ";
    if (m_pid <= 0)
        throw std::runtime_error(what + "no such process");
    kill(m_pid, SIGSTOP);
    const auto until = std::chrono::steady_clock::now() + kShowDeadline;
    for (char state = StateOf(m_pid); state != 'T'; state = StateOf(m_pid)) {
        if (state == 'Z' || state == 'X' || state == '?')
            throw std::runtime_error(what + "it has ended");
        if (std::chrono::steady_clock::now() > until)
            throw std::runtime_error(what + "it did not stop, state " + state);
        std::this_thread::sleep_for(1ms);
    }
}

TFrozen::~TFrozen() {
    kill(m_pid, SIGCONT);
}

} // namespace kit
