#pragma once

// How busy a program was over a measuring window: CPU time as a share of one core, and wakeups.
struct TLoad {
    double CpuPercent{0};
    double WakeupsPerSecond{0};
};

// Everything measured in one run of one program.
struct TRunFigures {
    double StartupMs{0};
    double PeakResidentMiB{0};
    TLoad Idle;
    TLoad InView;
    TLoad OffPanel;
    // The whole client area uncovered: until all of it is back on the screen, and the program's
    // CPU time for it.
    double FullRepaintMs{0};
    double FullRepaintCpuMs{0};
    double KeyToPixelsMs{0};
    double TicksPerSecond{0};
};
