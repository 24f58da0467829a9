#pragma once

#include "ChildProcess.h"
#include "Programs.h"
#include "RunFigures.h"
#include "VirtualScreen.h"

#include <chrono>
#include <optional>

// One run of a program on the virtual screen, measured as a user meets it: started, left alone,
// driven with the arrow keys, then with its shot flying in view, and flown out of sight.
class TProgramRun {
public:
    TProgramRun(const TVirtualScreen& screen, const TProgramUnderTest& program,
                const QString& logFile);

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
    double KeyDownToChangedPixelsMs();
    double TicksPerSecond();
    void WaitUntilShotOutOfSight();

    void Tap(unsigned long key) const;
    TScreenPixels Grab(const QRect& area) const;
    void CheckRunning();
    pid_t Pid() const { return m_process->Pid(); }

    const TVirtualScreen& m_screen;
    const TProgramUnderTest& m_program;
    QString m_logFile;
    std::optional<TChildProcess> m_process;
    TXWindow m_window{0};
};
