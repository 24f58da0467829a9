#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kit {

// How a process ended.
struct TExit {
    bool Signalled{false};
    int Code{0}; // the exit status, or the number of the signal that ended it
    bool CoreDumped{false};

    bool Succeeded() const { return !Signalled && Code == 0; }
    std::string Describe() const;
};

// A program started by this process, which owns it: its standard input is /dev/null, its
// output and errors go to files, it may dump no core, and it is ended and reaped when this
// object goes, or killed when this process dies.
class TChildProcess {
public:
    struct TStart {
        std::vector<std::string> Arguments;   // the program's path first
        std::vector<std::string> Environment; // NAME=value, the whole environment
        std::filesystem::path Output;
        std::filesystem::path Errors;
        // When set, handed to the program as its file descriptor 3.
        std::optional<int> Descriptor3;
    };

    explicit TChildProcess(const TStart& start);
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    // Whether it still runs; one that has ended is reaped here.
    bool Running();
    // Polls until it has ended or the deadline has passed.
    std::optional<TExit> WaitForExit(std::chrono::milliseconds deadline);
    void Signal(int signal) const;

    std::string Output() const;
    std::string Errors() const;
    // What a failure message should say about it: how it ended, or that it runs, and its errors.
    std::string Describe();

private:
    std::string m_name;
    std::filesystem::path m_output;
    std::filesystem::path m_errors;
    pid_t m_pid{-1};
    std::optional<TExit> m_exit;
};

} // namespace kit
