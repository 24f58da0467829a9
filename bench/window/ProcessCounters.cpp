#include "ProcessCounters.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

std::filesystem::path ProcessDirectory(pid_t pid) {
    return std::filesystem::path("/proc") / std::to_string(pid);
}

// The number after "name:" in a /proc status file, or nothing if there is no such line.
std::optional<std::uint64_t> StatusField(const std::filesystem::path& status,
                                         const std::string& name) {
    std::ifstream file(status);
    std::string line;
    while (std::getline(file, line))
        if (line.starts_with(name + ":"))
            return std::stoull(line.substr(name.size() + 1));
    return std::nullopt;
}

} // namespace

TProcessCounters ReadProcessCounters(pid_t pid) {
    TProcessCounters counters;
    const auto tasks = ProcessDirectory(pid) / "task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        // The first field of schedstat is the time on the CPU in nanoseconds: finer than the
        // clock ticks of /proc/PID/stat, which would round a few milliseconds away.
        std::uint64_t onCpu = 0;
        if (std::ifstream schedstat(task.path() / "schedstat"); schedstat >> onCpu)
            counters.CpuNanoseconds += onCpu;
        counters.Wakeups +=
            StatusField(task.path() / "status", "voluntary_ctxt_switches").value_or(0);
    }
    if (error)
        throw std::runtime_error("cannot read the threads of process " + std::to_string(pid) +
                                 ": " + error.message());
    return counters;
}

std::uint64_t PeakResidentKiB(pid_t pid) {
    const auto peak = StatusField(ProcessDirectory(pid) / "status", "VmHWM");
    if (!peak)
        throw std::runtime_error("no VmHWM for process " + std::to_string(pid));
    return *peak;
}
