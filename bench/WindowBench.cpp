// Repainting the real window's client area with Qt, as the screen would after a move of the shot
// or after an exposure of the whole window.
#include "QtWindowSystem.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void RepaintInWindow(benchmark::State& state, QRect area) {
    TForm1* form = nullptr;
    TQtWindowSystem windowSystem;
    TApplication application(windowSystem, "tanktoy");
    application.CreateForm(form);
    TFormWindow& window = windowSystem.Show(*form);
    form->gbull->SetVisible(true);
    QImage target(area.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window.viewport()->render(&target, QPoint(), QRegion(area));
        benchmark::DoNotOptimize(target.constBits());
    }
}

void RepaintShotPlace(benchmark::State& state) {
    // A tick marks the shot's old and new places: 9 x 15 pixels.
    RepaintInWindow(state, QRect(48 + 160, 24 + 122, 9, 15));
}
BENCHMARK(RepaintShotPlace);

void RepaintWholeClientArea(benchmark::State& state) {
    RepaintInWindow(state, QRect(0, 0, 694, 455));
}
BENCHMARK(RepaintWholeClientArea);

} // namespace
