#include "WineDriver.h"

#include "CoverWindow.h"
#include "Grab.h"
#include "KeySyms.h"
#include "ProgramCopy.h"
#include "ProgramEnvironment.h"
#include "Waiting.h"
#include "X11Checks.h"
#include "XServer.h"

#include <X11/keysym.h>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using namespace kit;
using namespace std::chrono_literals;

constexpr const char* kWine = "/usr/bin/wine";
constexpr const char* kWineServer = "/usr/bin/wineserver";

// A path of this machine as Wine's drive Z: names it.
std::string WindowsPath(const std::filesystem::path& path) {
    std::string windows = "Z:" + std::filesystem::absolute(path).string();
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}

// The state letter of a process in /proc: R, S, T (stopped), Z and so on.
char StateOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto end = line.rfind(')');
    return end == std::string::npos || end + 2 >= line.size() ? '?' : line[end + 2];
}

// Holds the Windows process still (SIGSTOP) for as long as this lives. It is not the test's
// child (Wine starts it apart from the launcher), so it is watched in /proc.
class THeldStill {
public:
    explicit THeldStill(pid_t pid) : m_pid(pid) {
        kill(m_pid, SIGSTOP);
        const auto until = std::chrono::steady_clock::now() + kShowDeadline;
        while (StateOf(m_pid) != 'T') {
            if (std::chrono::steady_clock::now() > until)
                throw std::runtime_error("the Windows process could not be held still");
            std::this_thread::sleep_for(1ms);
        }
    }
    ~THeldStill() { kill(m_pid, SIGCONT); }
    THeldStill(const THeldStill&) = delete;
    THeldStill& operator=(const THeldStill&) = delete;

private:
    pid_t m_pid;
};

} // namespace

TWineDriver::TWineDriver(TWindowsBuild build)
    : m_build(std::move(build)), m_prefix(m_desktop.Scratch() / "wineprefix") {}

TWineDriver::~TWineDriver() {
    m_watch.reset();
    // The Windows processes are the Wine server's, not the test's children: they go with it.
    if (std::filesystem::exists(m_prefix / "system.reg")) {
        RunToEnd({kWineServer, "-k"}, "wineserver-kill");
        RunToEnd({kWineServer, "-w"}, "wineserver-wait");
    }
}

std::vector<std::string> TWineDriver::Environment() const {
    return ProgramEnvironment(Scratch(), {"DISPLAY=" + m_desktop.DisplayName(),
                                          "WINEPREFIX=" + m_prefix.string(), "WINEDEBUG=-all",
                                          "WINEDLLOVERRIDES=mscoree,mshtml="});
}

std::optional<std::string> TWineDriver::RunToEnd(std::vector<std::string> arguments,
                                                 const std::string& name) {
    const std::string stem = name + "." + std::to_string(++m_commands);
    TChildProcess command({.Arguments = std::move(arguments),
                           .Environment = Environment(),
                           .Output = Scratch() / (stem + ".out"),
                           .Errors = Scratch() / (stem + ".err"),
                           .Descriptor3 = std::nullopt});
    const auto exit = command.WaitForExit(kStartDeadline);
    if (!exit || !exit->Succeeded())
        return std::nullopt;
    return command.Output();
}

TOutcome TWineDriver::MakePrefix() {
    if (!RunToEnd({"/bin/bash", WINE_PREFIX_COPY, m_build.WinePrefix.string(), m_prefix.string()},
                  "prefix"))
        return TOutcome::Failed() << "cannot copy the Wine prefix " << m_build.WinePrefix;
    // The server, started first with this display, stays a while after its last program.
    if (!RunToEnd({kWineServer, "-p10"}, "wineserver"))
        return TOutcome::Failed() << "cannot start the Wine server";
    if (m_logPixels != 96 &&
        !RunToEnd({kWine, "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
                   "REG_DWORD", "/d", std::to_string(m_logPixels), "/f"},
                  "logpixels"))
        return TOutcome::Failed() << "cannot set Wine's LogPixels to " << m_logPixels;
    return TOutcome::Passed();
}

void TWineDriver::BindKeys(std::span<const TKey> keys) {
    for (TKey key : keys)
        m_desktop.BindKey(KeySymOf(key));
}

TOutcome TWineDriver::Launch(const TStartOptions& options) {
    if (TOutcome made = MakePrefix(); !made)
        return made;
    const std::filesystem::path program = ProgramToStart(options, Scratch());
    std::vector<std::string> arguments{kWine};
    if (m_showCommand) {
        arguments.insert(arguments.end(), {m_build.Probe.string(), "start",
                                           std::to_string(*m_showCommand), WindowsPath(program)});
    } else {
        arguments.push_back(program.string());
    }
    arguments.insert(arguments.end(), options.Arguments.begin(), options.Arguments.end());
    m_process.emplace(TChildProcess::TStart{
        .Arguments = arguments,
        .Environment = Environment(),
        .Output = Scratch() / (program.filename().string() + ".out"),
        .Errors = Scratch() / (program.filename().string() + ".err"),
        .Descriptor3 = std::nullopt,
    });
    return WaitForWindow();
}

TOutcome TWineDriver::Start(const TStartOptions& options) {
    if (TOutcome shown = Launch(options); !shown)
        return shown;
    return FocusToy();
}

TOutcome TWineDriver::WaitForWindow() {
    return WaitFor(kStartDeadline, [&] {
        if (!m_process->Running())
            return TOutcome::Failed() << "the program ended: " << m_process->Describe();
        std::string seen;
        for (TWindowId window : Display().Numbers(Display().Root(), "_NET_CLIENT_LIST")) {
            const std::string name = Display().Text(window, "_NET_WM_NAME");
            // The desktop is the test's own: the window named Form1 is the program's.
            const auto pid = Display().Numbers(window, "_NET_WM_PID");
            if (name == "Form1" && pid.size() == 1) {
                m_window = window;
                m_windowsPid = static_cast<pid_t>(pid[0]);
                return TOutcome::Passed();
            }
            seen += " '" + name + "'";
        }
        return TOutcome::Failed() << "expected a window named Form1; saw"
                                  << (seen.empty() ? std::string(" none") : seen);
    });
}

TOutcome TWineDriver::ReleaseWindowManagerKeys() {
    std::ifstream in("/etc/xdg/openbox/rc.xml");
    std::stringstream whole;
    whole << in.rdbuf();
    std::string config = whole.str();
    for (const char* key : {"A-F4", "A-space"}) {
        const std::regex binding("<keybind key=\"" + std::string(key) + "\">[\\s\\S]*?</keybind>");
        config = std::regex_replace(config, binding, "");
    }
    const std::filesystem::path folder = Scratch() / "home/.config/openbox";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "rc.xml") << config;
    if (!RunToEnd({"/usr/bin/openbox", "--reconfigure"}, "openbox-reconfigure"))
        return TOutcome::Failed() << "openbox --reconfigure failed";
    return WaitFor(kShowDeadline, [&] {
        for (TKeySym key : {TKeySym{XK_F4}, TKeySym{XK_space}})
            if (KeyGrabbedByAnother(Display(), key))
                return TOutcome::Failed() << "expected the window manager to let go of Alt+"
                                          << (key == XK_F4 ? "F4" : "Space");
        return TOutcome::Passed();
    });
}

std::optional<TWindowsWindow> TWineDriver::WindowsWindow() {
    const auto line = RunToEnd({kWine, m_build.Probe.string(), "window"}, "probe");
    if (!line)
        return std::nullopt;
    TWindowsWindow window;
    std::istringstream words(*line);
    std::string place, size, shown, menu, open;
    if (!(words >> place >> window.Place.X >> window.Place.Y >> size >> window.Size.X >>
          window.Size.Y >> shown >> window.Shown >> menu >> open))
        return std::nullopt;
    window.MenuOpen = open == "open";
    return window;
}

bool TWineDriver::ScreenShowsMaximised() const {
    return HasWindowState(Display(), m_window, "_NET_WM_STATE_MAXIMIZED_VERT") &&
           HasWindowState(Display(), m_window, "_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool TWineDriver::ScreenShowsIconified() const {
    return HasWindowState(Display(), m_window, "_NET_WM_STATE_HIDDEN");
}

bool TWineDriver::HasKeyboard() const {
    return Display().Focus() == m_window;
}

void TWineDriver::TapKeySym(TKeySym keysym) {
    m_desktop.Keyboard().Tap(std::vector<TKeySym>{keysym});
}
void TWineDriver::Tap(std::span<const TKey> keys) {
    m_desktop.Keyboard().Tap(KeySymsOf(keys));
}
void TWineDriver::Chord(std::span<const TKey> keys) {
    m_desktop.Keyboard().Chord(KeySymsOf(keys));
}
void TWineDriver::Hold(TKey key) {
    m_watch.emplace(Display(), m_window, m_desktop.Keyboard().CodeOf(KeySymOf(key)));
    m_desktop.Keyboard().AutoRepeat(200ms, 30ms);
    m_desktop.Keyboard().Down(KeySymOf(key));
}
void TWineDriver::Release(TKey key) {
    m_desktop.Keyboard().Up(KeySymOf(key));
}
std::optional<int> TWineDriver::KeyDownsDelivered() {
    return m_watch ? std::optional(m_watch->KeyDowns()) : std::nullopt;
}

std::optional<TWindowFacts> TWineDriver::Window() {
    if (!Display().Frame(m_window))
        return std::nullopt;
    const auto windows = WindowsWindow();
    // WM_CLASS holds two strings, each ending in a null; Wine names both after the .exe, which
    // on Windows is the program's name.
    const std::string names = Display().Text(m_window, "WM_CLASS");
    std::vector<std::string> split;
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = names.find('\0', at);
        std::string name = names.substr(at, end - at);
        if (name.ends_with(".exe"))
            name.resize(name.size() - 4);
        split.push_back(name);
        at = end == std::string::npos ? names.size() : end + 1;
    }
    return TWindowFacts{.Count = static_cast<int>(ShownWindows().size()),
                        .Title = Display().Text(m_window, "_NET_WM_NAME"),
                        .Names = split,
                        .OuterSize = windows ? windows->Size : TPoint{},
                        .TaskBarName = TaskBarNames()};
}

std::vector<TWindowId> TWineDriver::ShownWindows() const {
    std::vector<TWindowId> shown = Display().WindowsOf(m_windowsPid);
    const auto owner = Display().Numbers(m_window, "WM_TRANSIENT_FOR");
    if (owner.size() == 1)
        std::erase(shown, owner[0]);
    return shown;
}

std::string TWineDriver::TaskBarNames() const {
    // Wine sets an X window's icon name, which task bars show, to its Windows window's text.
    std::string names;
    for (TWindowId window : Display().WindowsOf(m_windowsPid))
        if (!HasWindowState(Display(), window, "_NET_WM_STATE_SKIP_TASKBAR"))
            names += (names.empty() ? "" : ", ") + Display().Text(window, "WM_ICON_NAME");
    return names;
}

std::optional<TPoint> TWineDriver::WindowPlace() {
    const auto windows = WindowsWindow();
    return windows ? std::optional(windows->Place) : std::nullopt;
}

std::optional<TPixels> TWineDriver::Client() {
    const auto size = Display().Size(m_window);
    return size ? ClientPart({0, 0}, *size) : std::nullopt;
}

std::optional<TPixels> TWineDriver::ClientPart(TPoint place, TPoint size) {
    return Grab(Display(), m_window, place, size);
}

std::optional<TPixels> TWineDriver::Screenshot() {
    const auto frame = Display().Frame(m_window);
    if (!frame)
        return std::nullopt;
    return Grab(Display(), Display().Root(), frame->Place, frame->Size);
}

// Covers the client area while the program is held still, uncovers it, and waits until the
// program has drawn over the cover's colour.
TOutcome TWineDriver::CoverRound() {
    const auto size = Display().Size(m_window);
    if (!size)
        return TOutcome::Failed() << "the window is gone";
    const int whole = size->X * size->Y;
    {
        const THeldStill held(m_windowsPid);
        { const TCoverWindow cover(Display(), Display().OnScreen(m_window), *size); }
        const std::optional<TPixels> uncovered = Client();
        const int covered = uncovered ? TCoverWindow::CoveredPixels(*uncovered) : 0;
        if (covered != whole)
            return TOutcome::Failed() << "expected the client area in the cover's colour once "
                                         "uncovered while the program was held still; saw "
                                      << covered << " of " << whole << " pixels in it";
    }
    return WaitFor(kShowDeadline, [&] {
        if (!m_process->Running())
            return TOutcome::Failed() << "the program ended: " << m_process->Describe();
        const std::optional<TPixels> client = Client();
        const int left = client ? TCoverWindow::CoveredPixels(*client) : -1;
        if (left == 0)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the program to paint its client area afresh "
                                     "once uncovered; "
                                  << left << " pixel(s) of the cover's colour are left on it";
    });
}

TOutcome TWineDriver::Settled() {
    // Wine answers an uncovering from the picture it keeps of the window, as soon as it reads
    // the X server's news, which it does only while the program has no message left to handle
    // (or between timer ticks, which come last). The first round shows that it has read every
    // key sent before it and queued them as messages; the second, that it has handled and painted
    // them all.
    for (int round = 0; round < 2; ++round)
        if (TOutcome done = CoverRound(); !done)
            return done;
    return TOutcome::Passed();
}

TOutcome TWineDriver::ResizeClient(TPoint size) {
    // What Windows's frame and title bar add to the window on the screen, where the window
    // manager frames it instead.
    const auto windows = WindowsWindow();
    const auto screen = Display().Size(m_window);
    if (!windows || !screen)
        return TOutcome::Failed() << "the window is gone";
    const TPoint frame = windows->Size - *screen;
    Display().Resize(m_window, size);
    auto asked = std::chrono::steady_clock::now();
    return WaitFor(kShowDeadline, [&] {
        const auto now = Display().Size(m_window);
        const auto inWindows = WindowsWindow();
        if (now && *now == size && inWindows && inWindows->Size == size + frame)
            return TOutcome::Passed();
        // Wine may miss a size that another client asks for just after it has set one of its
        // own, and keep the old one while the screen shows the new: it is asked again.
        if (std::chrono::steady_clock::now() - asked > std::chrono::seconds(1)) {
            Display().Resize(m_window, size);
            asked = std::chrono::steady_clock::now();
        }
        return TOutcome::Failed() << "expected the client area " << size << "; saw "
                                  << (now ? *now : TPoint{}) << " on the screen, and in Windows "
                                  << (inWindows ? inWindows->Size - frame : TPoint{});
    });
}

void TWineDriver::ClickClient(TPoint place) {
    m_desktop.Pointer().MoveTo(Display().OnScreen(m_window) + place);
    m_desktop.Pointer().Click();
}

std::optional<TWindowId> TWineDriver::Box() const {
    for (TWindowId window : ShownWindows())
        if (window != m_window)
            return window;
    return std::nullopt;
}

std::optional<TErrorBoxFacts> TWineDriver::ErrorBox() {
    const auto box = Box();
    if (!box)
        return std::nullopt;
    return TErrorBoxFacts{
        .Caption = Display().Text(*box, "_NET_WM_NAME"),
        .OverToyWindow =
            Display().Numbers(*box, "WM_TRANSIENT_FOR") == std::vector<unsigned long>{m_window},
    };
}

TOutcome TWineDriver::ErrorBoxFocused() {
    return WaitFor(kShowDeadline, [&] {
        const auto box = Box();
        if (box && Display().Focus() == *box)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the focus on the error box";
    });
}

TOutcome TWineDriver::FocusToy() {
    Display().Activate(m_window);
    return WaitFor(kShowDeadline, [&] {
        if (Display().Focus() == m_window && Display().ActiveWindow() == m_window)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the focus on the toy's window, and it the active "
                                     "one";
    });
}

TOutcome TWineDriver::Close() {
    const TKey altF4[] = {TKey::Alt, TKey::F4};
    Chord(altF4);
    return TOutcome::Passed();
}

const char* TWineDriver::LooksMayLag() const {
    return "Wine copies what the program draws to the screen from a picture of its own, when the "
           "program waits for its next message, which a busy machine may hold back";
}

void TWineDriver::KillDisplayServer() {
    m_watch.reset();
    m_desktop.KillServer();
}

std::vector<std::string> TWineDriver::UnheldDisplay() const {
    // A display number that no X server here holds: neither its lock file nor its socket.
    const auto held = [](const std::string& name) {
        const auto files = XServerFiles(name);
        return std::filesystem::exists(files[0]) || std::filesystem::exists(files[1]);
    };
    int number = 517;
    while (held(":" + std::to_string(number)))
        ++number;
    return {"DISPLAY=:" + std::to_string(number)};
}
