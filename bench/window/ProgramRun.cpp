#include "ProgramRun.h"

#include "Median.h"
#include "ProcessCounters.h"
#include "RunPlan.h"
#include "WaitFor.h"

#include <X11/keysym.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Both programs' windows have the toy's title.
constexpr std::string_view WindowTitle = "Form1";

double MillisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

TProgramRun::TProgramRun(const TVirtualScreen& screen, const TProgramUnderTest& program,
                         const QString& logFile)
    : m_screen(screen), m_program(program), m_logFile(logFile) {}

TRunFigures TProgramRun::Measure() {
    try {
        return MeasureAll();
    } catch (const std::exception& error) {
        const QString log = m_process ? m_process->LogTail() : QString();
        throw std::runtime_error(std::string(error.what()) +
                                 (log.isEmpty() ? "" : "; its output: " + log.toStdString()));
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
    std::this_thread::sleep_for(TRunPlan::Settle);
    figures.Idle = MeasureLoad(TRunPlan::LoadWindow);
    figures.KeyToPixelsMs = KeyDownToChangedPixelsMs();

    // One step right, so that the shot flies right, across the widest part of the panel.
    Tap(XK_Right);
    std::this_thread::sleep_for(100ms);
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
    const auto started = TClock::now();
    m_process.emplace(m_program.Path, QStringList{}, m_screen.Environment(), m_logFile);
    const TXDisplay& display = m_screen.Display();
    m_window = WaitFor(m_program.Label + "'s window", 20s, 1ms, [&] {
        CheckRunning();
        return display.FindWindow(Pid(), WindowTitle);
    });
    WaitFor(m_program.Label + "'s first frame", 20s, 1ms, [&] {
        CheckRunning();
        const auto pixels = display.Grab(m_window, m_program.StartSprite);
        return pixels && pixels->Count(m_program.InColour) >= m_program.StartPixels;
    });
    return MillisecondsBetween(started, TClock::now());
}

void TProgramRun::WaitForFocus() {
    const TXDisplay& display = m_screen.Display();
    WaitFor(m_program.Label + "'s window focused", 10s, 10ms, [&] {
        if (display.HasFocus(m_window))
            return true;
        display.Focus(m_window);
        return false;
    });
}

TLoad TProgramRun::MeasureLoad(std::chrono::milliseconds length,
                               std::optional<std::chrono::milliseconds> refireEvery) {
    const auto start = TClock::now();
    const TProcessCounters before = ReadProcessCounters(Pid());
    if (refireEvery)
        for (auto next = start + *refireEvery; next < start + length; next += *refireEvery) {
            std::this_thread::sleep_until(next);
            Tap(XK_space);
        }
    std::this_thread::sleep_until(start + length);
    const TProcessCounters after = ReadProcessCounters(Pid());
    const double seconds = MillisecondsBetween(start, TClock::now()) / 1000;
    CheckRunning();
    return {static_cast<double>(after.CpuNanoseconds - before.CpuNanoseconds) / 1e9 / seconds * 100,
            static_cast<double>(after.Wakeups - before.Wakeups) / seconds};
}

double TProgramRun::KeyDownToChangedPixelsMs() {
    const TXDisplay& display = m_screen.Display();
    std::vector<double> latencies;
    for (int press = 0; press < TRunPlan::KeyPresses; ++press) {
        const unsigned long key = press % 2 == 0 ? XK_Right : XK_Left;
        const TScreenPixels before = Grab(m_program.KeyWatch);
        const auto pressed = TClock::now();
        display.PressKey(key);
        WaitFor(m_program.Label + "'s pixels changed by an arrow key", 5s, 100us,
                [&] { return Grab(m_program.KeyWatch) != before; });
        latencies.push_back(MillisecondsBetween(pressed, TClock::now()));
        display.ReleaseKey(key);
        std::this_thread::sleep_for(50ms);
    }
    return Median(latencies);
}

double TProgramRun::TicksPerSecond() {
    // From the moves seen over a few flights: the time a new place is first seen stands for the
    // time of the tick that moved the shot there. The first move counted is the first one seen
    // once the shot is back near its start, so that the space bar's own move is never counted.
    double ticks = 0, seconds = 0;
    for (int flight = 0; flight < TRunPlan::Flights; ++flight) {
        Tap(XK_space);
        bool back = false;
        std::optional<int> seen;
        std::optional<std::pair<TClock::time_point, int>> first, last;
        WaitFor(m_program.Label + "'s shot flying across the panel", 5s, 500us, [&] {
            const std::optional<int> left = Grab(ShotRow).LeftmostRed();
            const auto now = TClock::now();
            if (!back) {
                back = left && *left <= ShotStartLeft + 12;
            } else if (left && left != seen) {
                (first ? last : first).emplace(now, *left);
            }
            seen = left;
            return left && last && *left >= ShotRow.right() - 60;
        });
        ticks += (last->second - first->second) / 6.0;
        seconds += MillisecondsBetween(first->first, last->first) / 1000;
    }
    return ticks / seconds;
}

void TProgramRun::WaitUntilShotOutOfSight() {
    WaitFor(m_program.Label + "'s shot gone past the panel's edge", 5s, 5ms,
            [&] { return !Grab(ShotRow).LeftmostRed().has_value(); });
}

void TProgramRun::Tap(unsigned long key) const {
    m_screen.Display().PressKey(key);
    m_screen.Display().ReleaseKey(key);
}

TScreenPixels TProgramRun::Grab(const QRect& area) const {
    auto pixels = m_screen.Display().Grab(m_window, area);
    if (!pixels)
        throw std::runtime_error(m_program.Label + "'s window could not be read back");
    return *std::move(pixels);
}

void TProgramRun::CheckRunning() {
    if (!m_process->Running())
        throw std::runtime_error(m_program.Label + " ended early");
}
