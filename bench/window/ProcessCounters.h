#pragma once

#include <cstdint>
#include <sys/types.h>

// What the kernel counts for a running process, summed over all its threads: the CPU time it has
// run, and its wakeups: the times a thread went to sleep to wait (voluntary context switches), each
// of which it woke up from. Pre-emptions (involuntary switches) are left out: they count the rest
// of the machine's load, not the program's own wakeups.
struct TProcessCounters {
    std::uint64_t CpuNanoseconds{0};
    std::uint64_t Wakeups{0};
};

// Read from /proc/PID/task/*/schedstat and /proc/PID/task/*/status.
TProcessCounters ReadProcessCounters(pid_t pid);

// The most resident memory the process has had so far (VmHWM of /proc/PID/status), in KiB.
std::uint64_t PeakResidentKiB(pid_t pid);
