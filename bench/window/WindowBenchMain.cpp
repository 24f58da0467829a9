// Measures the toy's real window beside a bare Qt window on a desktop of its own, and writes the
// comparison, with the handlers' Google Benchmark figures, to a Markdown page.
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
#include <stdexcept>

namespace {

void PrintRun(int round, int rounds, const std::string& label, const TRunFigures& run) {
    std::printf("round %d/%d, %-14s first frame %6.1f ms, %5.1f MiB, idle %.2f %% %.1f/s, "
                "in view %.2f %% %.1f/s, off the panel %.2f %% %.1f/s, key %.2f ms, "
                "%.1f ticks/s\n",
                round, rounds, label.c_str(), run.StartupMs, run.PeakResidentMiB,
                run.Idle.CpuPercent, run.Idle.WakeupsPerSecond, run.InView.CpuPercent,
                run.InView.WakeupsPerSecond, run.OffPanel.CpuPercent, run.OffPanel.WakeupsPerSecond,
                run.KeyToPixelsMs, run.TicksPerSecond);
    std::fflush(stdout);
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
    parser.setApplicationDescription("Measures the toy's window beside a bare Qt window.");
    parser.addHelpOption();
    const QCommandLineOption ours("ours", "The toy's program.", "path");
    const QCommandLineOption baseline("baseline", "The bare Qt window's program.", "path");
    const QCommandLineOption handlers("handlers", "Google Benchmark's JSON output.", "path");
    const QCommandLineOption out("out", "The Markdown page to write.", "path");
    const QCommandLineOption rounds("rounds", "Runs of each program.", "count", "7");
    parser.addOptions({ours, baseline, handlers, out, rounds});
    parser.process(application);
    const int roundCount = parser.value(rounds).toInt();
    if (!parser.isSet(ours) || !parser.isSet(baseline) || !parser.isSet(handlers) ||
        !parser.isSet(out) || roundCount < 1) {
        std::fputs("window_bench: --ours, --baseline, --handlers and --out are needed, and at "
                   "least one round\n",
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
            BareQtWindow(parser.value(baseline).toStdString(), layout)};
        std::vector<TRunFigures>* runs[] = {&input.Ours, &input.Baseline};

        kit::TX11Desktop desktop;
        std::printf("window_bench: Xvfb on %s under openbox\n", desktop.DisplayName().c_str());
        std::fflush(stdout);
        for (int round = 1; round <= roundCount; ++round)
            for (int turn = 0; turn < 2; ++turn) {
                // Swapped every round, so that neither always runs on a warmer machine.
                const int which = round % 2 == 1 ? turn : 1 - turn;
                const TProgramUnderTest& program = programs[which];
                TProgramRun run(desktop, program, shot,
                                std::to_string(which) + "-" + std::to_string(round));
                runs[which]->push_back(run.Measure());
                PrintRun(round, roundCount, program.Label, runs[which]->back());
            }

        input.LoadAfter = LoadAverage();
        input.Machine = DescribeMachine();
        WriteFile(parser.value(out), Report(input));
        std::printf("\n%s\nwindow_bench: wrote %s\n",
                    qPrintable(ComparisonTable(input.Ours, input.Baseline)),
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
