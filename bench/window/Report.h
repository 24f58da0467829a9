#pragma once

#include "Machine.h"
#include "RunFigures.h"

#include <QString>
#include <vector>

// What docs/benchmarks.md is written from.
struct TReportInput {
    std::vector<TRunFigures> Ours;
    std::vector<TRunFigures> Baseline;
    QString HandlerSection;
    TMachine Machine;
    QString StartedAt;
    QString LoadBefore;
    QString LoadAfter;
};

// Each figure's median for ours and the baseline, with the range over the runs, their ratio and
// whether ours meets its target, as a Markdown table.
QString ComparisonTable(const std::vector<TRunFigures>& ours,
                        const std::vector<TRunFigures>& baseline);

// The whole page: the comparison, the handlers' figures, the method and the machine.
QString Report(const TReportInput& input);
