#include "RunningToy.h"

#include "Grab.h"
#include "PanelView.h"
#include "ProgramEnvironment.h"

#include <X11/Xlib.h>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// The state letter of a process in /proc: R, S, T (stopped), Z and so on.
char StateOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto end = line.rfind(')');
    return end == std::string::npos || end + 2 >= line.size() ? '?' : line[end + 2];
}

// A window of ours over a part of the screen, in a colour the toy never shows, for as long as
// this lives.
class TCover {
public:
    static constexpr TRgb Colour{255, 0, 255};

    TCover(const TDisplay& display, TPoint place, TPoint size)
        : m_display(display), m_window(Create(display, place, size)) {
        XMapRaised(display.Get(), m_window);
        display.Sync();
    }
    ~TCover() {
        XDestroyWindow(m_display.Get(), m_window);
        m_display.Sync();
    }
    TCover(const TCover&) = delete;
    TCover& operator=(const TCover&) = delete;

private:
    static Window Create(const TDisplay& display, TPoint place, TPoint size) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = Colour.Word();
        return XCreateWindow(display.Get(), display.Root(), place.X, place.Y,
                             static_cast<unsigned>(size.X), static_cast<unsigned>(size.Y), 0,
                             CopyFromParent, InputOutput, CopyFromParent,
                             CWOverrideRedirect | CWBackPixel, &attributes);
    }

    const TDisplay& m_display;
    Window m_window;
};

int CoveredPixels(const TPixels& pixels) {
    return Survey(pixels, [](TRgb c) { return c == TCover::Colour; }).Count;
}

} // namespace

TRunningToy::TRunningToy(const TDisplay& display, const std::string& displayName,
                         const std::filesystem::path& scratch, const std::filesystem::path& program,
                         const std::vector<std::string>& arguments)
    : m_display(display), m_process([&] {
          TChildProcess::TStart start{
              .Arguments = {program.string()},
              .Environment = ProgramEnvironment(scratch, displayName),
              .Output = scratch / (program.filename().string() + ".out"),
              .Errors = scratch / (program.filename().string() + ".err"),
              .Descriptor3 = std::nullopt,
          };
          start.Arguments.insert(start.Arguments.end(), arguments.begin(), arguments.end());
          return start;
      }()) {}

std::vector<Window> TRunningToy::Windows() const {
    std::vector<Window> own;
    for (Window client : m_display.Numbers(m_display.Root(), "_NET_CLIENT_LIST")) {
        const auto pid = m_display.Numbers(client, "_NET_WM_PID");
        if (pid.size() == 1 && static_cast<pid_t>(pid[0]) == m_process.Pid())
            own.push_back(client);
    }
    return own;
}

testing::AssertionResult TRunningToy::WaitForWindow() {
    return ::WaitFor(kStartDeadline, [&]() -> testing::AssertionResult {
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
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(m_display.Get(), m_window, m_display.Root(), 0, 0, &x, &y, &child);
    return {x, y};
}

std::optional<TRunningToy::TFrame> TRunningToy::Frame() const {
    // Left, right, top and bottom.
    const auto extents = m_display.Numbers(m_window, "_NET_FRAME_EXTENTS");
    XWindowAttributes client{};
    if (extents.size() != 4 || !XGetWindowAttributes(m_display.Get(), m_window, &client))
        return std::nullopt;
    const auto left = static_cast<int>(extents[0]);
    const auto right = static_cast<int>(extents[1]);
    const auto top = static_cast<int>(extents[2]);
    const auto bottom = static_cast<int>(extents[3]);
    return TFrame{.Place = ClientOnScreen() - TPoint{left, top},
                  .Size = {client.width + left + right, client.height + top + bottom}};
}

std::optional<TPixels> TRunningToy::Screenshot() const {
    const auto frame = Frame();
    if (!frame)
        return std::nullopt;
    return Grab(m_display, m_display.Root(), frame->Place, frame->Size);
}

bool TRunningToy::Focused() const {
    // The window manager acts on the window it takes for the active one, Alt+F4 for one.
    return m_display.Focus() == m_window &&
           m_display.Numbers(m_display.Root(), "_NET_ACTIVE_WINDOW") == std::vector{m_window};
}

testing::AssertionResult TRunningToy::Focus() {
    // Asked of the window manager, as a task bar would.
    XEvent activate{};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = m_window;
    activate.xclient.message_type = XInternAtom(m_display.Get(), "_NET_ACTIVE_WINDOW", False);
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 2;
    activate.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display.Get(), m_display.Root(), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &activate);
    m_display.Sync();
    return ::WaitFor(kShowDeadline, [&]() -> testing::AssertionResult {
        if (Focused())
            return testing::AssertionSuccess();
        const auto active = m_display.Numbers(m_display.Root(), "_NET_ACTIVE_WINDOW");
        return testing::AssertionFailure()
               << "expected the focus on the window 0x" << std::hex << m_window
               << ", and it the active one; the focus is on 0x" << m_display.Focus()
               << ", the active window 0x" << (active.empty() ? 0 : active[0]);
    });
}

std::optional<TPixels> TRunningToy::Panel() const {
    return Grab(m_display, m_window, kPanelPlace, kPanelSize);
}

testing::AssertionResult
TRunningToy::WaitFor(std::chrono::milliseconds deadline,
                     const std::function<testing::AssertionResult(const TPixels&)>& check) {
    // A program that has ended stops the polling at once, with its own failure.
    testing::AssertionResult ended = testing::AssertionSuccess();
    testing::AssertionResult result = ::WaitFor(deadline, [&]() -> testing::AssertionResult {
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
        return TankShown(panel, m_pictures, facing, place);
    });
}

testing::AssertionResult TRunningToy::WaitForTank(const TToyModel& model) {
    return WaitForTank(model.Shown, PicturePlace(model));
}

testing::AssertionResult TRunningToy::Repainted() {
    constexpr int whole = kPanelSize.X * kPanelSize.Y;
    {
        const TFrozen frozen = Freeze();
        // Covered and uncovered while the program cannot paint.
        { const TCover cover(m_display, ClientOnScreen() + kPanelPlace, kPanelSize); }
        // The window has no background of its own, so the server leaves the cover's colour
        // there until the program paints over it.
        const std::optional<TPixels> uncovered = Panel();
        if (!uncovered || CoveredPixels(*uncovered) != whole)
            return testing::AssertionFailure()
                   << "expected the panel in the cover's colour once uncovered while the program "
                      "was held still; saw "
                   << (uncovered ? CoveredPixels(*uncovered) : 0) << " of " << whole
                   << " pixels in it";
    }
    return WaitFor(kShowDeadline, [&](const TPixels& panel) -> testing::AssertionResult {
        const int left = CoveredPixels(panel);
        if (left == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the program to paint its panel afresh once uncovered; " << left
               << " pixel(s) of the cover's colour are left on it";
    });
}

TRunningToy::TFrozen::TFrozen(TChildProcess& process) : m_process(process) {
    m_process.Signal(SIGSTOP);
    const auto until = std::chrono::steady_clock::now() + kShowDeadline;
    while (StateOf(m_process.Pid()) != 'T') {
        if (!m_process.Running() || std::chrono::steady_clock::now() > until)
            throw std::runtime_error("the program could not be held still: " +
                                     m_process.Describe());
        std::this_thread::sleep_for(1ms);
    }
}

TRunningToy::TFrozen::~TFrozen() {
    m_process.Signal(SIGCONT);
}
