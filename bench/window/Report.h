#pragma once

#include "Machine.h"
#include "RunFigures.h"

#include <QString>
#include <QStringList>
#include <vector>

// Every run of each program.
struct TAllRuns {
    std::vector<TRunFigures> Ours;
    std::vector<TRunFigures> BareQt;
    std::vector<TRunFigures> BareXlib;
};

// What docs/benchmarks.md is written from.
struct TReportInput {
    TAllRuns Runs;
    QString HandlerSection;
    TMachine Machine;
    QString StartedAt;
    QString LoadBefore;
    QString LoadAfter;
    // The 1-minute load average as each round began.
    QStringList RoundLoads;
};

// Each figure's median for each program, with the range over the runs, ours over each yardstick's,
// and whether ours meets its target, as a Markdown table.
QString ComparisonTable(const TAllRuns& runs);

// The whole page: the comparison, the handlers' figures, the method and the machine, followed by
// the sections that other benchmarks wrote on the page it replaces, as they were.
QString Report(const TReportInput& input, const QString& earlierPage);
