#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kit {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the forked child, before exec: only async-signal-safe calls.
[[noreturn]] void BecomeProgram(const TChildProcess::TStart& start, char* const* argv,
                                char* const* envp, int output, int errors) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // A test that is killed takes its programs with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A group of its own: when a test freezes its toy with SIGSTOP, a process that ends elsewhere
    // can leave the group orphaned, and the kernel then hangs up on every process in it. Alone in
    // its group, no program is hung up on for another's sake.
    setpgid(0, 0);
    const int input = open("/dev/null", O_RDONLY);
    if (input < 0 || dup2(input, 0) < 0 || dup2(output, 1) < 0 || dup2(errors, 2) < 0)
        _exit(127);
    // dup2 onto itself would leave the descriptor closing on exec.
    if (start.Descriptor3 == 3 ? fcntl(3, F_SETFD, 0) < 0
                               : start.Descriptor3 && dup2(*start.Descriptor3, 3) < 0)
        _exit(127);
    execve(argv[0], argv, envp);
    _exit(127);
}

} // namespace

std::string TExit::Describe() const {
    std::string text;
    if (!Signalled)
        return "exit status " + std::to_string(Code);
    text = "killed by signal " + std::to_string(Code) + " (" + sigabbrev_np(Code) + ")";
    if (CoreDumped)
        text += ", core dumped";
    return text;
}

TChildProcess::TChildProcess(const TStart& start)
    : m_name(std::filesystem::path(start.Arguments.at(0)).filename()), m_output(start.Output),
      m_errors(start.Errors) {
    std::vector<std::string> arguments = start.Arguments;
    std::vector<std::string> environment = start.Environment;
    const std::vector<char*> argv = Pointers(arguments);
    const std::vector<char*> envp = Pointers(environment);
    const int output = open(start.Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int errors = open(start.Errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0 || errors < 0)
        throw std::runtime_error("cannot create the output files of " + m_name + ": " +
                                 std::strerror(errno));
    m_pid = fork();
    if (m_pid == 0)
        BecomeProgram(start, argv.data(), envp.data(), output, errors);
    const int forkError = errno;
    close(output);
    close(errors);
    if (m_pid < 0)
        throw std::runtime_error("cannot start " + m_name + ": " + std::strerror(forkError));
}

TChildProcess::~TChildProcess() {
    if (!Running())
        return;
    Signal(SIGTERM);
    if (!WaitForExit(std::chrono::seconds(5))) {
        Signal(SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
}

bool TChildProcess::Running() {
    if (m_exit)
        return false;
    int status = 0;
    const pid_t reaped = waitpid(m_pid, &status, WNOHANG);
    if (reaped == 0)
        return true;
    if (reaped < 0) {
        m_exit = TExit{.Signalled = false, .Code = -1};
        return false;
    }
    if (WIFSIGNALED(status))
        m_exit = TExit{
            .Signalled = true, .Code = WTERMSIG(status), .CoreDumped = WCOREDUMP(status) != 0};
    else
        m_exit = TExit{.Signalled = false, .Code = WEXITSTATUS(status)};
    return false;
}

std::optional<TExit> TChildProcess::WaitForExit(std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (Running()) {
        if (std::chrono::steady_clock::now() > until)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return m_exit;
}

void TChildProcess::Signal(int signal) const {
    if (!m_exit)
        kill(m_pid, signal);
}

std::string TChildProcess::Output() const {
    return ReadFile(m_output);
}

std::string TChildProcess::Errors() const {
    return ReadFile(m_errors);
}

std::string TChildProcess::Describe() {
    std::string text = m_name + " (process " + std::to_string(m_pid) + ") ";
    text += Running() ? "is running" : "ended with " + m_exit->Describe();
    const std::string errors = Errors();
    text += errors.empty() ? ", nothing on stderr" : ", stderr: " + errors.substr(0, 2000);
    return text;
}

} // namespace kit
