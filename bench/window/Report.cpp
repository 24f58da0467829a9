#include "Report.h"

#include "Figures.h"
#include "Median.h"
#include "RunPlan.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct TSummary {
    double Median{0};
    double Least{0};
    double Most{0};
};

TSummary Summarise(const std::vector<TRunFigures>& runs, const TFigure& figure) {
    std::vector<double> values;
    values.reserve(runs.size());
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

QString Seconds(std::chrono::milliseconds length) {
    return QString::number(static_cast<double>(length.count()) / 1000) + " s";
}

QString Milliseconds(std::chrono::milliseconds length) {
    return QString::number(length.count()) + " ms";
}

bool Overlap(const TSummary& one, const TSummary& other) {
    return one.Least <= other.Most && other.Least <= one.Most;
}

QString TargetText(const TTarget& target) {
    if (target.MustBeZero)
        return "0";
    return QString("≤ %1× %2")
        .arg(Number(target.MostRatio, 2), target.Against == TYardstick::BareQt ? "Qt" : "Xlib");
}

// Judged at the two decimals shown, no finer than the runs agree; nothing when the yardstick's is
// zero.
std::optional<double> Ratio(const TSummary& ours, const TSummary& yardstick) {
    if (yardstick.Median <= 0)
        return std::nullopt;
    return std::round(ours.Median / yardstick.Median * 100) / 100;
}

QString RatioCell(std::optional<double> ratio) {
    return ratio ? Number(*ratio, 2) + "×" : QString("–");
}

} // namespace

QString ComparisonTable(const TAllRuns& runs) {
    QString table = "| figure | ours | bare Qt window | bare Xlib window | ours ÷ Qt | ours ÷ Xlib "
                    "| target | met |\n"
                    "|---|---:|---:|---:|---:|---:|---:|:---:|\n";
    for (const TFigure& figure : Figures()) {
        const TSummary mine = Summarise(runs.Ours, figure);
        const TSummary qt = Summarise(runs.BareQt, figure);
        const TSummary xlib = Summarise(runs.BareXlib, figure);
        const std::optional<double> toQt = Ratio(mine, qt);
        const std::optional<double> toXlib = Ratio(mine, xlib);
        const bool againstQt = figure.Target.Against == TYardstick::BareQt;
        const std::optional<double> ratio = againstQt ? toQt : toXlib;
        // Zero in every run, not only in the middle one.
        const bool met =
            figure.Target.MustBeZero ? mine.Most == 0 : ratio && *ratio <= figure.Target.MostRatio;
        const QString verdict = met ? QString("yes")
                                : Overlap(mine, againstQt ? qt : xlib)
                                    ? QString("**no**, within the spread")
                                    : QString("**no**");
        table += QString("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |\n")
                     .arg(QString::fromUtf8(figure.Name.data(),
                                            static_cast<qsizetype>(figure.Name.size())),
                          Cell(mine, figure.Decimals), Cell(qt, figure.Decimals),
                          Cell(xlib, figure.Decimals), RatioCell(toQt), RatioCell(toXlib),
                          TargetText(figure.Target), verdict);
    }
    return table;
}

namespace {

QString MethodSection() {
    // The shot moves once per 10 ms tick at the most.
    const QString ticksInView = QString::number(TRunPlan::RefireEvery.count() / 10);
    return QString(R"(## Method

- The probe `bench/window/` starts an X server of its own, Xvfb at 1280 × 1024 × 24 (with
  `-displayfd`, so that it takes a free display number), under openbox, and runs the two programs on
  it one after the other, the order turned every round, so that each goes first in a third of the
  rounds. The programs run with an empty home and runtime directory and no session bus.
- Exec to first frame: from just before the probe starts the program (fork and exec) until
  `XGetImage` of the screen shows its sprite at its place: at least half of the tank's 25 × 25
  box green for ours, the whole 9 × 9 square red for the bare windows. Polled
  every millisecond. Each run starts its program %7 times and takes the median; the last start
  goes on to the rest of the run.
- Peak resident memory: `VmHWM` of `/proc/PID/status` at the end of the run.
- CPU: run time of all the process's threads (`/proc/PID/task/*/schedstat`, in nanoseconds;
  the `utime` + `stime` of `/proc/PID/stat` count in 10 ms ticks, too coarse for these loads),
  as a share of one core. Wakeups: the voluntary context switches of all threads
  (`/proc/PID/task/*/status`), per second: each is a thread going to sleep, to be woken again.
  The involuntary ones are pre-emptions, which count the machine's other load rather than the
  program's wakeups, and are left out. Each over a fixed window of %1:
  - idle: %2 after the first frame and the focus, before any key;
  - in view: after Right and space, with space tapped again every %3, so that the shot
    (square) flies at most %4 of the 65 ticks it needs to leave the panel; both programs
    handle the same taps;
  - off the panel: once the shot's row on the panel shows no red after a last space, the timer
    ticking on and nothing left to draw.
- Full repaints: while idle, before any key, a window of the probe's own covers the whole client
  area and goes again (mapped, then unmapped once the server has shown it), %8 times, 20 ms
  apart; from the unmapping until `XGetImage` reads back the whole client area as it was before
  (its bottom row and the sprite polled every 0.1 ms, then the whole read once they are); the
  median of the %8. The program's CPU time over all %8, per uncovering.
- Key-down to changed pixels: %5 presses, Right and Left by turns, 50 ms apart; from the
  `XTestFakeKeyEvent` until a 41 × 25 box round the sprite reads back changed, polled every
  0.1 ms; the median of the %5 per run.
- Ticks per second: from the shot's position over time on its row across the panel, read back
  every 0.5 ms over %6 flights: the pixels moved over 6, per second between the first and the
  last move seen (the space bar's own move is not counted).
- The baseline: a `QScrollArea` without a frame holding a 569 × 385 canvas with a 9 × 9 red
  square where the toy's shot starts. The arrow keys move it 4 pixels; space puts it back there
  and starts a precise 10 ms `QBasicTimer` that moves it 6 pixels right per tick for good,
  `update()` of its old and new places only. Its window has the toy's title and place, and
  696 × 480 as its client area; the toy makes 696 × 480 its outer size, frame included, so its
  client area is the smaller.
- The limit, `bench/baseline/BareXlibWindow.cpp`: the same window on Xlib alone, the same square
  moved by the same keys. One `poll` waits on the X connection and one `timerfd` of 10 ms; each
  tick clears the square's old place, `XFillRectangle`s its new one and flushes both in one write.
  What it costs is the least any program can on X11: its wakeups are the limit for ours.
- These are benchmarks: nothing in `make test` times anything.
)")
        .arg(Seconds(TRunPlan::LoadWindow), Seconds(TRunPlan::Settle),
             Milliseconds(TRunPlan::RefireEvery), ticksInView,
             QString::number(TRunPlan::KeyPresses), QString::number(TRunPlan::Flights),
             QString::number(TRunPlan::StartUps), QString::number(TRunPlan::FullRepaints));
}

QString MachineSection(const TReportInput& input) {
    const TMachine& machine = input.Machine;
    return QString(R"(## Machine

- CPU: %1, %2 cores
- System: %3, kernel %4
- Qt %5; compiled with %6
- Load average (1, 5, 15 min): %7 before, %8 after.
- The 1-minute load average as each round began: %9. The machine was shared: other
  developers built and ran tests on it at the same time.
)")
        .arg(machine.Cpu, QString::number(machine.Cores), machine.System, machine.Kernel,
             machine.Qt, machine.Compiler, input.LoadBefore, input.LoadAfter,
             input.RoundLoads.join(", "));
}

// From the first section that this page does not write, to the end.
QString OthersSections(const QString& page) {
    static const QStringList ours = {"## The handlers", "## Method", "## Machine"};
    for (qsizetype at = page.indexOf("\n## "); at >= 0; at = page.indexOf("\n## ", at + 1)) {
        const QStringView rest = QStringView(page).mid(at + 1);
        if (std::none_of(ours.begin(), ours.end(),
                         [&](const QString& heading) { return rest.startsWith(heading); }))
            return rest.toString();
    }
    return {};
}

} // namespace

QString Report(const TReportInput& input, const QString& earlierPage) {
    const QString others = OthersSections(earlierPage);
    return QString(R"(# Benchmarks

Written by `make bench`, started at %1. Ours is the toy as built by the same Release build as
the rest (`build-bench/tanktoy`); beside it, in the same run, `bench/baseline/BareQtWindow.cpp`,
the least a Qt Widgets program needs to show the same, and `bench/baseline/BareXlibWindow.cpp`,
the least an Xlib program needs. Each figure is the median over %2 runs of each program, with the
least and the most in brackets; a ratio is ours over the other program's, and each target names
the program it is held against. A miss "within the spread" is one where the two ranges overlap:
the programs differ by no more than the runs of either differ among themselves.

%3
## The handlers (Google Benchmark)

The toy's hot paths in `bench/PlayfieldBench.cpp` (on the headless window system, so only the
layer and the handlers are timed) and `bench/WindowBench.cpp` (the real window's repaint, on Qt's
offscreen platform). The baseline has no handlers to compare.

%4
%5
%6)")
               .arg(input.StartedAt, QString::number(input.Runs.Ours.size()),
                    ComparisonTable(input.Runs), input.HandlerSection, MethodSection(),
                    MachineSection(input)) +
           (others.isEmpty() ? QString() : "\n" + others);
}
