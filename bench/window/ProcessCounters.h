#pragma once

#include <cstdint>
#include <sys/types.h>

// What the kernel counts for a running process, summed over all its threads: the CPU time it has
// run and the times it has been switched out, waiting (voluntary) or pre-empted (involuntary).
// Each switch is one wakeup of a thread.
struct TProcessCounters {
    std::uint64_t CpuNanoseconds{0};
    std::uint64_t ContextSwitches{0};
};

// Read from /proc/PID/task/*/schedstat and /proc/PID/task/*/status.
TProcessCounters ReadProcessCounters(pid_t pid);

// The most resident memory the process has had so far (VmHWM of /proc/PID/status), in KiB.
std::uint64_t PeakResidentKiB(pid_t pid);
