#include "XServer.h"

#include "ProgramEnvironment.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace kit {

namespace {

// Both ends of a pipe, closed when this goes.
struct TPipe {
    int Read{-1};
    int Write{-1};

    TPipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe for the X server's display number");
        Read = ends[0];
        Write = ends[1];
    }
    ~TPipe() {
        close(Read);
        CloseWrite();
    }
    TPipe(const TPipe&) = delete;
    TPipe& operator=(const TPipe&) = delete;

    void CloseWrite() {
        if (Write >= 0)
            close(Write);
        Write = -1;
    }
};

} // namespace

TXServer::TXServer(const std::filesystem::path& scratch, TPoint screen) {
    TPipe number;
    m_process = std::make_unique<TChildProcess>(TChildProcess::TStart{
        .Arguments = {"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0",
                      std::to_string(screen.X) + "x" + std::to_string(screen.Y) + "x24",
                      "-nolisten", "tcp"},
        .Environment = ProgramEnvironment(scratch),
        .Output = scratch / "xvfb.out",
        .Errors = scratch / "xvfb.err",
        .Descriptor3 = number.Write,
    });
    number.CloseWrite();

    // The server writes its display number and a newline once it takes connections.
    std::string digits;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (digits.empty() || digits.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        pollfd ready{.fd = number.Read, .events = POLLIN, .revents = 0};
        char c = 0;
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0 ||
            read(number.Read, &c, 1) != 1)
            throw std::runtime_error("Xvfb named no display within 20 s; " + m_process->Describe());
        digits += c;
    }
    digits.pop_back();
    m_name = ":" + digits;
}

std::array<std::filesystem::path, 2> XServerFiles(const std::string& displayName) {
    const std::string number = displayName.substr(1);
    return {"/tmp/.X" + number + "-lock", "/tmp/.X11-unix/X" + number};
}

void TXServer::Kill(std::chrono::milliseconds deadline) {
    m_process->Signal(SIGKILL);
    m_process->WaitForExit(deadline);
    for (const std::filesystem::path& file : XServerFiles(m_name)) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
}

} // namespace kit
