// The toy's hot paths on the headless window system: a key-down, a tick, a repaint of the whole
// client area through the layer, and building the form at start-up.
#include "AllocationCounter.h"
#include "TCanvas.h"
#include "Toy.h"
#include "VirtualKeys.h"

#include <benchmark/benchmark.h>

namespace {

class TNullCanvas final : public TCanvas {
public:
    void FillRect(const TRect& area, TColor) override { benchmark::DoNotOptimize(area); }
    void DrawBitmap(const TRect& target, const TBitmap&, std::int64_t, std::int64_t) override {
        benchmark::DoNotOptimize(target);
    }
};

template <class Step> void Measure(benchmark::State& state, TToy& toy, Step step) {
    const std::size_t before = AllocationsSoFar();
    for (auto _ : state) {
        step();
        toy.windowSystem.ClearInvalidated(); // the headless system only records the marks
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(AllocationsSoFar() - before), benchmark::Counter::kAvgIterations);
}

void KeyDownArrow(benchmark::State& state) {
    TToy toy;
    bool right = true;
    Measure(state, toy, [&] {
        toy.form->DispatchKeyDown(right ? VK_RIGHT : VK_LEFT, {});
        right = !right;
    });
}
BENCHMARK(KeyDownArrow);

void KeyDownSpace(benchmark::State& state) {
    TToy toy;
    Measure(state, toy, [&] { toy.form->DispatchKeyDown(VK_SPACE, {}); });
}
BENCHMARK(KeyDownSpace);

void ShotTick(benchmark::State& state) {
    TToy toy;
    toy.form->DispatchKeyDown(VK_SPACE, {});
    Measure(state, toy, [&] { toy.windowSystem.Elapse(10); });
}
BENCHMARK(ShotTick);

void PaintWholeClientArea(benchmark::State& state) {
    TToy toy;
    TNullCanvas canvas;
    Measure(state, toy, [&] { toy.form->PaintClient(canvas, {0, 0, 696, 480}); });
}
BENCHMARK(PaintWholeClientArea);

void BuildFormFromDesign(benchmark::State& state) {
    const std::size_t before = AllocationsSoFar();
    for (auto _ : state) {
        TToy toy;
        benchmark::DoNotOptimize(toy.form);
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(AllocationsSoFar() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BuildFormFromDesign);

} // namespace
