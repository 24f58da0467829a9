#pragma once

#include <QString>

// The Google Benchmark figures of the handlers, from the JSON that the benchmarks binary wrote
// with --benchmark_out, as a Markdown table with a line on how they were taken.
QString HandlerFiguresSection(const QString& jsonFile);
