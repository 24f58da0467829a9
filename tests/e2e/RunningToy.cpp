#include "RunningToy.h"

#include "CoverWindow.h"
#include "Grab.h"
#include "PanelView.h"
#include "ProgramEnvironment.h"

#include <X11/Xlib.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

TRunningToy::TRunningToy(const TDisplay& display, const std::string& displayName,
                         const std::filesystem::path& scratch, const std::filesystem::path& program,
                         const std::vector<std::string>& arguments)
    : m_display(display), m_process([&] {
          TChildProcess::TStart start{
              .Arguments = {program.string()},
              .Environment = ProgramEnvironment(scratch, {"DISPLAY=" + displayName}),
              .Output = scratch / (program.filename().string() + ".out"),
              .Errors = scratch / (program.filename().string() + ".err"),
              .Descriptor3 = std::nullopt,
          };
          start.Arguments.insert(start.Arguments.end(), arguments.begin(), arguments.end());
          return start;
      }()),
      m_pictures(TANKTOY_PICTURES), m_layout(ReadLayout(TANKTOY_DESIGN)) {}

std::vector<Window> TRunningToy::Windows() const {
    return m_display.WindowsOf(m_process.Pid());
}

testing::AssertionResult TRunningToy::WaitForWindow() {
    return kit::WaitFor(kStartDeadline, [&]() -> testing::AssertionResult {
        if (!m_process.Running())
            return testing::AssertionFailure() << "the program ended: " << m_process.Describe();
        std::ostringstream seen;
        for (Window window : Windows()) {
            const std::string name = m_display.Text(window, "_NET_WM_NAME");
            if (name == "Form1") {
                m_window = window;
                return testing::AssertionSuccess();
            }
            seen << " '" << name << "'";
        }
        return testing::AssertionFailure()
               << "expected a window named Form1 of the program's process; saw "
               << (seen.str().empty() ? std::string(" none") : seen.str());
    });
}

TPoint TRunningToy::ClientOnScreen() const {
    return m_display.OnScreen(m_window);
}

std::optional<TRunningToy::TFrame> TRunningToy::Frame() const {
    const auto frame = m_display.Frame(m_window);
    if (!frame)
        return std::nullopt;
    return TFrame{frame->Place, frame->Size};
}

std::optional<TPixels> TRunningToy::Screenshot() const {
    const auto frame = Frame();
    if (!frame)
        return std::nullopt;
    return Grab(m_display, m_display.Root(), frame->Place, frame->Size);
}

bool TRunningToy::Focused() const {
    // The window manager acts on the window it takes for the active one, Alt+F4 for one.
    return m_display.Focus() == m_window && m_display.ActiveWindow() == m_window;
}

testing::AssertionResult TRunningToy::Focus() {
    m_display.Activate(m_window);
    return kit::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        if (Focused())
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the focus on the window " << Hex(m_window)
               << ", and it the active one; the focus is on " << Hex(m_display.Focus())
               << ", the active window " << Hex(m_display.ActiveWindow());
    });
}

std::optional<TPixels> TRunningToy::Panel() const {
    return Grab(m_display, m_window, m_layout.PanelPlace, m_layout.PanelSize);
}

testing::AssertionResult
TRunningToy::WaitFor(std::chrono::milliseconds deadline,
                     const std::function<testing::AssertionResult(const TPixels&)>& check) {
    // A program that has ended stops the polling at once, with its own failure.
    testing::AssertionResult ended = testing::AssertionSuccess();
    testing::AssertionResult result = kit::WaitFor(deadline, [&]() -> testing::AssertionResult {
        if (!m_process.Running()) {
            ended = testing::AssertionFailure() << "the program ended: " << m_process.Describe();
            return testing::AssertionSuccess();
        }
        const std::optional<TPixels> panel = Panel();
        if (!panel)
            return testing::AssertionFailure() << "no look at the panel: its window is gone";
        return check(*panel);
    });
    return ended ? result : ended;
}

testing::AssertionResult TRunningToy::WaitForTank(TDirection facing, TPoint place) {
    return WaitFor(kShowDeadline, [&](const TPixels& panel) {
        return Verdict(TankShown(panel, m_pictures, facing, place));
    });
}

testing::AssertionResult TRunningToy::WaitForTank(const TToyModel& model) {
    return WaitForTank(model.Shown, PicturePlace(model));
}

testing::AssertionResult TRunningToy::Repainted() {
    const int whole = m_layout.PanelSize.X * m_layout.PanelSize.Y;
    {
        const TFrozen frozen(m_process);
        // Covered and uncovered while the program cannot paint.
        {
            const TCoverWindow cover(m_display, ClientOnScreen() + m_layout.PanelPlace,
                                     m_layout.PanelSize);
        }
        // The window has no background of its own, so the server leaves the cover's colour
        // there until the program paints over it.
        const std::optional<TPixels> uncovered = Panel();
        if (!uncovered || TCoverWindow::CoveredPixels(*uncovered) != whole)
            return testing::AssertionFailure()
                   << "expected the panel in the cover's colour once uncovered while the program "
                      "was held still; saw "
                   << (uncovered ? TCoverWindow::CoveredPixels(*uncovered) : 0) << " of " << whole
                   << " pixels in it";
    }
    return WaitFor(kShowDeadline, [&](const TPixels& panel) -> testing::AssertionResult {
        const int left = TCoverWindow::CoveredPixels(panel);
        if (left == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the program to paint its panel afresh once uncovered; " << left
               << " pixel(s) of the cover's colour are left on it";
    });
}
