// Measures the toy's real window beside a bare Qt window and a bare Xlib window on a desktop of its
// own, and writes the comparison, with the handlers' Google Benchmark figures, to a Markdown page.
#include "HandlerFigures.h"
#include "Interruption.h"
#include "Layout.h"
#include "Machine.h"
#include "ProgramRun.h"
#include "Programs.h"
#include "Report.h"
#include "X11Desktop.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <iterator>
#include <stdexcept>

namespace {

void PrintRun(int round, int rounds, const std::string& label, const TRunFigures& run) {
    std::printf("round %d/%d, %-16s first frame %6.1f ms, %6.2f MiB, idle %.2f %% %.1f/s, "
                "in view %.2f %% %.1f/s, off the panel %.2f %% %.1f/s, full repaint %.2f ms "
                "%.3f ms CPU, key %.2f ms, %.1f ticks/s\n",
                round, rounds, label.c_str(), run.StartupMs, run.PeakResidentMiB,
                run.Idle.CpuPercent, run.Idle.WakeupsPerSecond, run.InView.CpuPercent,
                run.InView.WakeupsPerSecond, run.OffPanel.CpuPercent, run.OffPanel.WakeupsPerSecond,
                run.FullRepaintMs, run.FullRepaintCpuMs, run.KeyToPixelsMs, run.TicksPerSecond);
    std::fflush(stdout);
}

// Empty when there is no such file yet.
QString ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
        file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Measures the toy's window beside a bare Qt window and a bare Xlib window.");
    parser.addHelpOption();
    const QCommandLineOption ours("ours", "The toy's program.", "path");
    const QCommandLineOption bareQt("bare-qt", "The bare Qt window's program.", "path");
    const QCommandLineOption bareXlib("bare-xlib", "The bare Xlib window's program.", "path");
    const QCommandLineOption handlers("handlers", "Google Benchmark's JSON output.", "path");
    const QCommandLineOption out("out", "The Markdown page to write.", "path");
    const QCommandLineOption rounds("rounds", "Runs of each program.", "count", "7");
    parser.addOptions({ours, bareQt, bareXlib, handlers, out, rounds});
    parser.process(application);
    const int roundCount = parser.value(rounds).toInt();
    if (!parser.isSet(ours) || !parser.isSet(bareQt) || !parser.isSet(bareXlib) ||
        !parser.isSet(handlers) || !parser.isSet(out) || roundCount < 1) {
        std::fputs("window_bench: --ours, --bare-qt, --bare-xlib, --handlers and --out are "
                   "needed, and at least one round\n",
                   stderr);
        return 2;
    }

    CatchInterruptions();
    try {
        TReportInput input;
        input.StartedAt = QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd HH:mm 'UTC'");
        input.LoadBefore = LoadAverage();
        input.HandlerSection = HandlerFiguresSection(parser.value(handlers));
        const kit::TLayout layout = kit::ReadLayout(TANKTOY_DESIGN);
        const TShotCourse shot = ShotCourse(layout);
        const TProgramUnderTest programs[] = {
            OurToy(parser.value(ours).toStdString(), layout),
            BareWindow("bare Qt window", parser.value(bareQt).toStdString(), layout),
            BareWindow("bare Xlib window", parser.value(bareXlib).toStdString(), layout)};
        std::vector<TRunFigures>* runs[] = {&input.Runs.Ours, &input.Runs.BareQt,
                                            &input.Runs.BareXlib};
        constexpr int programCount = std::size(programs);

        kit::TX11Desktop desktop;
        std::printf("window_bench: Xvfb on %s under openbox\n", desktop.DisplayName().c_str());
        std::fflush(stdout);
        for (int round = 1; round <= roundCount; ++round) {
            input.RoundLoads.append(LoadAverage().section(' ', 0, 0));
            for (int turn = 0; turn < programCount; ++turn) {
                // Turned every round, so that none always runs on a warmer machine.
                const int which = (turn + round - 1) % programCount;
                const TProgramUnderTest& program = programs[which];
                TProgramRun run(desktop, program, shot,
                                std::to_string(which) + "-" + std::to_string(round));
                runs[which]->push_back(run.Measure());
                PrintRun(round, roundCount, program.Label, runs[which]->back());
            }
        }

        input.LoadAfter = LoadAverage();
        input.Machine = DescribeMachine();
        WriteFile(parser.value(out), Report(input, ReadFile(parser.value(out))));
        std::printf("\n%s\nwindow_bench: wrote %s\n", qPrintable(ComparisonTable(input.Runs)),
                    qPrintable(parser.value(out)));
    } catch (const TInterrupted& interruption) {
        // Everything it started has been ended on the way here.
        std::fprintf(stderr, "window_bench: %s; nothing written\n", interruption.what());
        EndBy(interruption);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
