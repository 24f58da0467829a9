#include "Frozen.h"

#include "Waiting.h"

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace kit {

namespace {

// The state letter of a process in /proc: R, S, T (stopped), Z and so on.
char StateOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto end = line.rfind(')');
    return end == std::string::npos || end + 2 >= line.size() ? '?' : line[end + 2];
}

} // namespace

TFrozen::TFrozen(TChildProcess& process) : m_process(process) {
    m_process.Signal(SIGSTOP);
    const auto until = std::chrono::steady_clock::now() + kShowDeadline;
    while (StateOf(m_process.Pid()) != 'T') {
        if (!m_process.Running() || std::chrono::steady_clock::now() > until)
            throw std::runtime_error("the program could not be held still: " +
                                     m_process.Describe());
        std::this_thread::sleep_for(1ms);
    }
}

TFrozen::~TFrozen() {
    m_process.Signal(SIGCONT);
}

} // namespace kit
