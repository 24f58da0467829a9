#include "Figures.h"

namespace {

constexpr TTarget Zero{true, 0};
constexpr TTarget AtMostBaseline{false, 1.0};
// Start-up and memory include Qt's own share, which is the same for both and not all ours.
constexpr TTarget AtMostTenPercentOver{false, 1.1};

constexpr TFigure AllFigures[] = {
    {"exec to first frame with the tank (square) drawn, ms", 1,
     [](const TRunFigures& run) { return run.StartupMs; }, AtMostTenPercentOver},
    {"peak resident memory, MiB", 1, [](const TRunFigures& run) { return run.PeakResidentMiB; },
     AtMostTenPercentOver},
    {"CPU while idle, % of a core", 2, [](const TRunFigures& run) { return run.Idle.CpuPercent; },
     Zero},
    {"wakeups while idle, per s", 1,
     [](const TRunFigures& run) { return run.Idle.WakeupsPerSecond; }, Zero},
    {"CPU while the shot flies in view, % of a core", 2,
     [](const TRunFigures& run) { return run.InView.CpuPercent; }, AtMostBaseline},
    {"wakeups while the shot flies in view, per s", 1,
     [](const TRunFigures& run) { return run.InView.WakeupsPerSecond; }, AtMostBaseline},
    {"CPU while the shot flies off the panel, % of a core", 2,
     [](const TRunFigures& run) { return run.OffPanel.CpuPercent; }, AtMostBaseline},
    {"wakeups while the shot flies off the panel, per s", 1,
     [](const TRunFigures& run) { return run.OffPanel.WakeupsPerSecond; }, AtMostBaseline},
    {"key-down to changed pixels, ms", 2, [](const TRunFigures& run) { return run.KeyToPixelsMs; },
     AtMostBaseline},
    {"ticks per second", 1, [](const TRunFigures& run) { return run.TicksPerSecond; },
     AtMostBaseline},
};

} // namespace

std::span<const TFigure> Figures() {
    return AllFigures;
}
