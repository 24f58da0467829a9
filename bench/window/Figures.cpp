#include "Figures.h"

namespace {

constexpr TTarget Zero{true, TYardstick::BareQt, 0};
constexpr TTarget AtMostBareQt{false, TYardstick::BareQt, 1.0};
// A fifth below the bare Qt window's: the CPU that Qt's shared-memory round trip costs each tick.
constexpr TTarget FifthBelowBareQt{false, TYardstick::BareQt, 0.8};
// A quarter over the bare Xlib window's: one wakeup per tick, and a few for Qt's own threads.
constexpr TTarget QuarterOverBareXlib{false, TYardstick::BareXlib, 1.25};

constexpr TFigure AllFigures[] = {
    {"exec to first frame with the tank (square) drawn, ms", 1,
     [](const TRunFigures& run) { return run.StartupMs; }, AtMostBareQt},
    {"peak resident memory, MiB", 2, [](const TRunFigures& run) { return run.PeakResidentMiB; },
     AtMostBareQt},
    {"CPU while idle, % of a core", 2, [](const TRunFigures& run) { return run.Idle.CpuPercent; },
     Zero},
    {"wakeups while idle, per s", 1,
     [](const TRunFigures& run) { return run.Idle.WakeupsPerSecond; }, Zero},
    {"CPU while the shot flies in view, % of a core", 2,
     [](const TRunFigures& run) { return run.InView.CpuPercent; }, FifthBelowBareQt},
    {"wakeups while the shot flies in view, per s", 1,
     [](const TRunFigures& run) { return run.InView.WakeupsPerSecond; }, QuarterOverBareXlib},
    {"CPU while the shot flies off the panel, % of a core", 2,
     [](const TRunFigures& run) { return run.OffPanel.CpuPercent; }, AtMostBareQt},
    {"wakeups while the shot flies off the panel, per s", 1,
     [](const TRunFigures& run) { return run.OffPanel.WakeupsPerSecond; }, AtMostBareQt},
    {"whole client area uncovered to shown again, ms", 2,
     [](const TRunFigures& run) { return run.FullRepaintMs; }, AtMostBareQt},
    {"CPU per uncovering of the whole client area, ms", 3,
     [](const TRunFigures& run) { return run.FullRepaintCpuMs; }, AtMostBareQt},
    {"key-down to changed pixels, ms", 2, [](const TRunFigures& run) { return run.KeyToPixelsMs; },
     AtMostBareQt},
    {"ticks per second", 1, [](const TRunFigures& run) { return run.TicksPerSecond; },
     AtMostBareQt},
};

} // namespace

std::span<const TFigure> Figures() {
    return AllFigures;
}
