#pragma once

#include <QString>

// The machine the benchmarks ran on, for the report.
struct TMachine {
    QString Cpu;
    int Cores{0};
    QString System;
    QString Kernel;
    QString Qt;
    QString Compiler;
};

TMachine DescribeMachine();

// The 1, 5 and 15 minute load averages of /proc/loadavg.
QString LoadAverage();
