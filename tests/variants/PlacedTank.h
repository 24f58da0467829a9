#pragma once

#include "Types.h"
#include "WindowSystemDecorator.h"

#include <optional>
#include <utility>

// A window system that, as the toy's loop starts, puts the tank (Form1's gt1) at a place of its
// own choosing.
class TPlacedTank final : public TWindowSystemDecorator {
public:
    TPlacedTank(std::unique_ptr<TWindowSystem> inner, Integer left, Integer top)
        : TWindowSystemDecorator(std::move(inner)), m_left(left), m_top(top) {}

    void Run(TForm& mainForm) override;

private:
    Integer m_left;
    Integer m_top;
};

// The place that `tanktoy-far-places LEFT TOP` is given: two 32-bit integers in decimal, and
// nothing else; nothing when the arguments are not that.
std::optional<std::pair<Integer, Integer>> PlaceFromArguments(int argc, const char* const argv[]);
