#pragma once

#include "RunFigures.h"

#include <span>
#include <string_view>

// What ours must reach on a figure: nothing at all, or at most a share of the baseline's.
struct TTarget {
    bool MustBeZero{false};
    double MostRatio{0};
};

// One line of the comparison.
struct TFigure {
    std::string_view Name;
    int Decimals;
    double (*Of)(const TRunFigures& run);
    TTarget Target;
};

// Every figure compared, in the order of the table.
std::span<const TFigure> Figures();
