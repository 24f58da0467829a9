#include "ProgramRun.h"

#include "Await.h"
#include "CoverWindow.h"
#include "Grab.h"
#include "Interruption.h"
#include "Median.h"
#include "ProcessCounters.h"
#include "ProgramEnvironment.h"
#include "RunPlan.h"

#include <X11/keysym.h>
#include <tuple>

using namespace std::chrono_literals;
using kit::TOutcome;

namespace {

// Both programs' windows have the toy's title.
constexpr std::string_view WindowTitle = "Form1";

double MillisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

TProgramRun::TProgramRun(kit::TX11Desktop& desktop, const TProgramUnderTest& program,
                         const TShotCourse& shot, const std::string& name)
    : m_desktop(desktop), m_program(program),
      m_shot(shot), m_start{
                        .Arguments = {program.Path.string()},
                        .Environment = kit::ProgramEnvironment(
                            desktop.Scratch(),
                            {"DISPLAY=" + desktop.DisplayName(), "QT_QPA_PLATFORM=xcb"}),
                        .Output = desktop.Scratch() / (name + ".out"),
                        .Errors = desktop.Scratch() / (name + ".err"),
                        .Descriptor3 = std::nullopt,
                    } {}

TRunFigures TProgramRun::Measure() {
    try {
        return MeasureAll();
    } catch (const TInterrupted&) {
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(error.what()) +
                                 (m_process ? "; " + m_process->Describe() : ""));
    }
}

TRunFigures TProgramRun::MeasureAll() {
    TRunFigures figures;
    std::vector<double> startUps;
    for (int start = 0; start < TRunPlan::StartUps; ++start) {
        m_process.reset();
        startUps.push_back(StartUntilFirstFrameMs());
    }
    figures.StartupMs = Median(startUps);
    WaitForFocus();
    Pause(TRunPlan::Settle);
    figures.Idle = MeasureLoad(TRunPlan::LoadWindow);
    std::tie(figures.FullRepaintMs, figures.FullRepaintCpuMs) = FullRepaints();
    figures.KeyToPixelsMs = KeyDownToChangedPixelsMs();

    // One step right, so that the shot flies right, across the widest part of the panel.
    Tap(XK_Right);
    Pause(100ms);
    Tap(XK_space);
    figures.InView = MeasureLoad(TRunPlan::LoadWindow, TRunPlan::RefireEvery);
    figures.TicksPerSecond = TicksPerSecond();

    Tap(XK_space);
    WaitUntilShotOutOfSight();
    figures.OffPanel = MeasureLoad(TRunPlan::LoadWindow);
    figures.PeakResidentMiB = static_cast<double>(PeakResidentKiB(Pid())) / 1024;
    CheckRunning();
    return figures;
}

double TProgramRun::StartUntilFirstFrameMs() {
    const kit::TDisplay& display = m_desktop.Display();
    // Each start finds the window manager done with the windows of the programs that went before.
    Await("the window manager letting go of the last program's windows", 10s, 1ms, [&] {
        const std::size_t left = display.Numbers(display.Root(), "_NET_CLIENT_LIST").size();
        return (left == 0 ? TOutcome::Passed() : TOutcome::Failed())
               << left << " window(s) still managed";
    });
    const auto started = TClock::now();
    m_process.emplace(m_start);
    Await(m_program.Label + "'s window", 20s, 1ms, [&] {
        CheckRunning();
        for (const kit::TWindowId window : display.WindowsOf(Pid()))
            if (display.Text(window, "WM_NAME") == WindowTitle && display.Viewable(window)) {
                m_window = window;
                return TOutcome::Passed();
            }
        return TOutcome::Failed() << "no viewable window named " << WindowTitle;
    });
    Await(m_program.Label + "'s first frame", 20s, 1ms, [&] {
        CheckRunning();
        const TArea& sprite = m_program.StartSprite;
        const auto pixels = kit::Grab(display, m_window, sprite.Place, sprite.Size);
        const int seen = pixels ? kit::Survey(*pixels, m_program.Shade).Count : 0;
        return (seen >= m_program.StartPixels ? TOutcome::Passed() : TOutcome::Failed())
               << seen << " of the " << m_program.StartPixels << " pixels of its sprite";
    });
    return MillisecondsBetween(started, TClock::now());
}

void TProgramRun::WaitForFocus() {
    const kit::TDisplay& display = m_desktop.Display();
    int tries = 0;
    Await(m_program.Label + "'s window focused", 10s, 10ms, [&] {
        if (display.Focus() == m_window)
            return TOutcome::Passed();
        // Asked again now and then, in case the window manager was not ready for it.
        if (tries++ % 50 == 0)
            display.Activate(m_window);
        return TOutcome::Failed() << "the focus on " << kit::Hex(display.Focus());
    });
}

TLoad TProgramRun::MeasureLoad(std::chrono::milliseconds length,
                               std::optional<std::chrono::milliseconds> refireEvery) {
    const auto start = TClock::now();
    const TProcessCounters before = ReadProcessCounters(Pid());
    if (refireEvery)
        for (auto next = start + *refireEvery; next < start + length; next += *refireEvery) {
            PauseUntil(next);
            Tap(XK_space);
        }
    PauseUntil(start + length);
    const TProcessCounters after = ReadProcessCounters(Pid());
    const double seconds = MillisecondsBetween(start, TClock::now()) / 1000;
    CheckRunning();
    return {static_cast<double>(after.CpuNanoseconds - before.CpuNanoseconds) / 1e9 / seconds * 100,
            static_cast<double>(after.Wakeups - before.Wakeups) / seconds};
}

std::pair<double, double> TProgramRun::FullRepaints() {
    const kit::TDisplay& display = m_desktop.Display();
    const auto size = display.Size(m_window);
    if (!size)
        throw std::runtime_error(m_program.Label + "'s window is gone");
    const TArea client{{0, 0}, *size};
    // Reading the whole area back takes milliseconds, so two small parts of it are read often:
    // the bottom row, since toolkits put a whole area on the screen from the top row down, and
    // the sprite, which a program may draw after the server has filled in its background. The
    // whole is read once both are back.
    const TArea parts[] = {{{0, size->Y - 1}, {size->X, 1}}, m_program.StartSprite};
    const kit::TPixels shown = Grab(client);
    const kit::TPixels shownParts[] = {Grab(parts[0]), Grab(parts[1])};
    const auto differing = [&](const TArea& area, const kit::TPixels& as) {
        return kit::Differing(Grab(area), as, {0, 0});
    };
    const auto check = [&](int left) {
        return (left == 0 ? TOutcome::Passed() : TOutcome::Failed())
               << left << " pixel(s) not yet as before";
    };
    const std::string what = m_program.Label + "'s client area shown again once uncovered";
    std::vector<double> repaints;
    const TProcessCounters before = ReadProcessCounters(Pid());
    for (int repaint = 0; repaint < TRunPlan::FullRepaints; ++repaint) {
        // Mapped and unmapped again once the server has shown it; the program is told of the
        // uncovering alone.
        { const kit::TCoverWindow cover(display, display.OnScreen(m_window), *size); }
        const auto uncovered = TClock::now();
        Await(what, 5s, 100us, [&] {
            return check(differing(parts[0], shownParts[0]) + differing(parts[1], shownParts[1]));
        });
        auto shownAgain = TClock::now();
        if (differing(client, shown) != 0) {
            // Not painted in that order after all: the whole is what counts.
            Await(what, 5s, 100us, [&] { return check(differing(client, shown)); });
            shownAgain = TClock::now();
        }
        repaints.push_back(MillisecondsBetween(uncovered, shownAgain));
        Pause(20ms);
    }
    const TProcessCounters after = ReadProcessCounters(Pid());
    return {Median(repaints), static_cast<double>(after.CpuNanoseconds - before.CpuNanoseconds) /
                                  1e6 / TRunPlan::FullRepaints};
}

double TProgramRun::KeyDownToChangedPixelsMs() {
    kit::TKeyboard& keyboard = m_desktop.Keyboard();
    std::vector<double> latencies;
    for (int press = 0; press < TRunPlan::KeyPresses; ++press) {
        const kit::TKeySym key = press % 2 == 0 ? XK_Right : XK_Left;
        const kit::TPixels before = Grab(m_program.KeyWatch);
        const auto pressed = TClock::now();
        keyboard.Down(key);
        Await(m_program.Label + "'s pixels changed by an arrow key", 5s, 100us, [&] {
            const int changed = kit::Differing(Grab(m_program.KeyWatch), before, {0, 0});
            return (changed > 0 ? TOutcome::Passed() : TOutcome::Failed()) << "no pixel changed";
        });
        latencies.push_back(MillisecondsBetween(pressed, TClock::now()));
        keyboard.Up(key);
        Pause(50ms);
    }
    return Median(latencies);
}

double TProgramRun::TicksPerSecond() {
    // From the moves seen over a few flights: the time a new place is first seen stands for the
    // time of the tick that moved the shot there. The first move counted is the first one seen
    // once the shot is back near its start, so that the space bar's own move is never counted.
    double ticks = 0;
    double seconds = 0;
    for (int flight = 0; flight < TRunPlan::Flights; ++flight) {
        Tap(XK_space);
        bool back = false;
        std::optional<int> seen;
        std::optional<std::pair<TClock::time_point, int>> first;
        std::optional<std::pair<TClock::time_point, int>> last;
        Await(m_program.Label + "'s shot flying across the panel", 5s, 500us, [&] {
            const std::optional<int> left = ShotLeft();
            const auto now = TClock::now();
            if (!back) {
                back = left && *left <= m_shot.Start.X + 12;
            } else if (left && left != seen) {
                (first ? last : first).emplace(now, *left);
            }
            seen = left;
            const bool across = left && last && *left >= m_shot.Row.Right() - 60;
            return (across ? TOutcome::Passed() : TOutcome::Failed())
                   << "the shot's left edge last at " << (left ? std::to_string(*left) : "none");
        });
        ticks += (last->second - first->second) / 6.0;
        seconds += MillisecondsBetween(first->first, last->first) / 1000;
    }
    return ticks / seconds;
}

void TProgramRun::WaitUntilShotOutOfSight() {
    Await(m_program.Label + "'s shot gone past the panel's edge", 5s, 5ms, [&] {
        const std::optional<int> left = ShotLeft();
        return (left ? TOutcome::Failed() : TOutcome::Passed())
               << "the shot's left edge at " << left.value_or(0);
    });
}

void TProgramRun::Tap(kit::TKeySym key) {
    m_desktop.Keyboard().Tap({key});
}

kit::TPixels TProgramRun::Grab(const TArea& area) const {
    auto pixels = kit::Grab(m_desktop.Display(), m_window, area.Place, area.Size);
    if (!pixels)
        throw std::runtime_error(m_program.Label + "'s window could not be read back");
    return *std::move(pixels);
}

std::optional<int> TProgramRun::ShotLeft() const {
    const kit::TShadeSurvey red = kit::Survey(Grab(m_shot.Row), kit::IsRed);
    if (red.Count == 0)
        return std::nullopt;
    return m_shot.Row.Place.X + red.TopLeft.X;
}

void TProgramRun::CheckRunning() {
    if (!m_process->Running())
        throw std::runtime_error(m_program.Label + " ended early");
}
