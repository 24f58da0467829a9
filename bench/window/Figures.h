#pragma once

#include "RunFigures.h"

#include <span>
#include <string_view>

// The programs beside ours: the bare Qt window, and the bare Xlib window, the least any program
// can do on X11.
enum class TYardstick { BareQt, BareXlib };

// What ours must reach on a figure: nothing at all, or at most a share of a yardstick's.
struct TTarget {
    bool MustBeZero{false};
    TYardstick Against{TYardstick::BareQt};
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
