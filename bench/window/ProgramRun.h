#pragma once

#include "ChildProcess.h"
#include "Pixels.h"
#include "Programs.h"
#include "RunFigures.h"
#include "X11Desktop.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>

// One run of a program on the probe's desktop, measured as a user meets it: started, left alone,
// driven with the arrow keys, then with its shot flying in view, and flown out of sight.
class TProgramRun {
public:
    // The program's output and errors go to files named after name in the desktop's scratch
    // directory.
    TProgramRun(kit::TX11Desktop& desktop, const TProgramUnderTest& program,
                const TShotCourse& shot, const std::string& name);

    TRunFigures Measure();

private:
    using TClock = std::chrono::steady_clock;

    TRunFigures MeasureAll();
    double StartUntilFirstFrameMs();
    void WaitForFocus();
    // CPU and wakeups over a window of the given length, the space bar tapped every refireEvery
    // if given, so that the shot stays in view.
    TLoad MeasureLoad(std::chrono::milliseconds length,
                      std::optional<std::chrono::milliseconds> refireEvery = std::nullopt);
    // The median time from the client area uncovered to all of it shown again, and the program's
    // CPU time per uncovering, in milliseconds.
    std::pair<double, double> FullRepaints();
    double KeyDownToChangedPixelsMs();
    double TicksPerSecond();
    void WaitUntilShotOutOfSight();

    void Tap(kit::TKeySym key);
    kit::TPixels Grab(const TArea& area) const;
    // The x of the leftmost red pixel on the shot's row, if any is red.
    std::optional<int> ShotLeft() const;
    void CheckRunning();
    pid_t Pid() const { return m_process->Pid(); }

    kit::TX11Desktop& m_desktop;
    const TProgramUnderTest& m_program;
    TShotCourse m_shot;
    kit::TChildProcess::TStart m_start;
    std::optional<kit::TChildProcess> m_process;
    kit::TWindowId m_window{0};
};
