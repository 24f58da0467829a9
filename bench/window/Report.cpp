#include "Report.h"

#include "Figures.h"
#include "Median.h"

#include <algorithm>
#include <cmath>

namespace {

struct TSummary {
    double Median{0};
    double Least{0};
    double Most{0};
};

TSummary Summarise(const std::vector<TRunFigures>& runs, const TFigure& figure) {
    std::vector<double> values;
    for (const TRunFigures& run : runs)
        values.push_back(figure.Of(run));
    const auto [least, most] = std::ranges::minmax(values);
    return {Median(values), least, most};
}

QString Number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QString Cell(const TSummary& summary, int decimals) {
    return QString("%1 (%2–%3)")
        .arg(Number(summary.Median, decimals), Number(summary.Least, decimals),
             Number(summary.Most, decimals));
}

QString TargetText(const TTarget& target) {
    return target.MustBeZero ? QString("0") : QString("≤ %1×").arg(Number(target.MostRatio, 1));
}

} // namespace

QString ComparisonTable(const std::vector<TRunFigures>& ours,
                        const std::vector<TRunFigures>& baseline) {
    QString table = "| figure | ours | bare Qt window | ratio | target | met |\n"
                    "|---|---:|---:|---:|---:|:---:|\n";
    for (const TFigure& figure : Figures()) {
        const TSummary mine = Summarise(ours, figure);
        const TSummary theirs = Summarise(baseline, figure);
        const bool hasRatio = theirs.Median > 0;
        // Judged at the two decimals shown, no finer than the runs agree.
        const double ratio = hasRatio ? std::round(mine.Median / theirs.Median * 100) / 100 : 0;
        // Zero in every run, not only in the middle one.
        const bool met = figure.Target.MustBeZero ? mine.Most == 0
                                                  : hasRatio && ratio <= figure.Target.MostRatio;
        table += QString("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
                     .arg(QString::fromUtf8(figure.Name.data(),
                                            static_cast<qsizetype>(figure.Name.size())),
                          Cell(mine, figure.Decimals), Cell(theirs, figure.Decimals),
                          hasRatio ? Number(ratio, 2) + "×" : QString("–"),
                          TargetText(figure.Target), QString(met ? "yes" : "**no**"));
    }
    return table;
}

QString Report(const TReportInput& input) {
    const qsizetype runs = static_cast<qsizetype>(input.Ours.size());
    const QString screen = input.WindowManager ? "one Xvfb (1280 × 1024 × 24) under openbox"
                                               : "one Xvfb (1280 × 1024 × 24), no window manager";
    // One pass of arg(), so that nothing put in is read for placeholders again.
    return QString(R"(# Benchmarks

Written by `make bench`, started at %1. Ours is the toy as built by the same Release build as
the rest (`build-bench/tanktoy`); the baseline is `bench/baseline/BareQtWindow.cpp`, the least a
Qt Widgets program needs to show the same. Each figure is the median over %2 runs of each
program, with the least and the most in brackets; the ratio is ours over the baseline's.

%3
## The handlers (Google Benchmark)

The toy's hot paths in `bench/PlayfieldBench.cpp` (on the headless window system, so only the
layer and the handlers are timed) and `bench/WindowBench.cpp` (the real window's repaint, on Qt's
offscreen platform). The baseline has no handlers to compare.

%4
## Method

- The probe `bench/window/` starts %5 of its own (`-displayfd`, so the display number is free),
  then runs the two programs one after the other, %2 rounds, the order swapped every round. The
  programs run with an empty home and runtime directory and no session bus.
- Exec to first frame: from just before the probe starts the program (fork and exec through
  `QProcess`) until `XGetImage` of the screen shows its sprite at its place: at least half of
  the tank's 25 × 25 box green for ours, the whole 9 × 9 square red for the baseline. Polled
  every millisecond.
- Peak resident memory: `VmHWM` of `/proc/PID/status` at the end of the run.
- CPU: run time of all the process's threads (`/proc/PID/task/*/schedstat`, in nanoseconds;
  the `utime` + `stime` of `/proc/PID/stat` count in 10 ms ticks, too coarse for these loads),
  as a share of one core. Wakeups: voluntary plus involuntary context switches of all threads
  (`/proc/PID/task/*/status`), per second. Each over a fixed window of 2 s:
  - idle: 1 s after the first frame and the focus, before any key;
  - in view: after Right and space, with space tapped again every 400 ms, so that the shot
    (square) flies about 40 of the 65 ticks it needs to leave the panel and never leaves it; both
    programs handle the same taps;
  - off the panel: once the shot's row on the panel shows no red after a last space, the timer
    ticking on and nothing left to draw.
- Key-down to changed pixels: 16 presses, Right and Left by turns, 50 ms apart; from the
  `XTestFakeKeyEvent` until a 41 × 25 box round the sprite reads back changed, polled every
  0.1 ms; the median of the 16 per run.
- Ticks per second: from the shot's position over time on its row across the panel, read back
  every 0.5 ms over 3 flights: the pixels moved over 6, per second between the first and the
  last move seen (the space bar's own move is not counted).
- The baseline: a `QScrollArea` without a frame holding a 569 × 385 canvas with a 9 × 9 red
  square where the toy's shot starts. The arrow keys move it 4 pixels; space puts it back there
  and starts a precise 10 ms `QBasicTimer` that moves it 6 pixels right per tick for good,
  `update()` of its old and new places only. Its window has the toy's title and place, and
  696 × 480 as its client area; the toy makes 696 × 480 its outer size, frame included, so its
  client area is the smaller.
- These are benchmarks: nothing in `make test` times anything.

## Machine

- CPU: %6, %7 cores
- System: %8, kernel %9
- Qt %10; compiled with %11
- Load average (1, 5, 15 min): %12 before, %13 after. The machine was shared: other
  developers built and ran tests on it at the same time.
)")
        .arg(input.StartedAt, QString::number(runs), ComparisonTable(input.Ours, input.Baseline),
             input.HandlerSection, screen, input.Machine.Cpu, QString::number(input.Machine.Cores),
             input.Machine.System, input.Machine.Kernel, input.Machine.Qt, input.Machine.Compiler,
             input.LoadBefore, input.LoadAfter);
}
