#include "WineDriver.h"

#include "Waiting.h"
#include "X11Checks.h"

#include <X11/X.h>
#include <X11/keysym.h>
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace kit;

constexpr const char* kWine = "/usr/bin/wine";
constexpr const char* kWineServer = "/usr/bin/wineserver";

// A path of this machine as Wine's drive Z: names it.
std::string WindowsPath(const std::filesystem::path& path) {
    std::string windows = "Z:" + std::filesystem::absolute(path).string();
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}

} // namespace

TWineDriver::TWineDriver(TWindowsBuild build)
    : m_build(std::move(build)), m_prefix(Scratch() / "wineprefix") {}

TWineDriver::~TWineDriver() {
    StopKeyWatch();
    // The Windows processes are the Wine server's, not the test's children: they go with it.
    if (std::filesystem::exists(m_prefix / "system.reg")) {
        RunToEnd({kWineServer, "-k"}, "wineserver-kill");
        RunToEnd({kWineServer, "-w"}, "wineserver-wait");
    }
}

std::vector<std::string> TWineDriver::Settings() const {
    std::vector<std::string> settings = TX11Driver::Settings();
    settings.insert(settings.end(), {"WINEPREFIX=" + m_prefix.string(), "WINEDEBUG=-all",
                                     "WINEDLLOVERRIDES=mscoree,mshtml="});
    return settings;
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

TOutcome TWineDriver::Prepare() {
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
    // The first Windows program of a session starts its services and the desktop's own process,
    // which on a busy machine takes a while and holds back the program's first moments. The probe
    // goes first: once it has looked for the toy's window and found none, the session is up.
    return WaitFor(kStartDeadline, [&] {
        const auto seen = RunToEnd({kWine, m_build.Probe.string(), "window"}, "session");
        if (seen && seen->starts_with("none"))
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the probe to run in the test's Wine session and "
                                     "find no window yet; it "
                                  << (seen ? "said: " + *seen : std::string("failed"));
    });
}

std::vector<std::string> TWineDriver::Command(const std::filesystem::path& program) const {
    if (!m_showCommand)
        return {kWine, program.string()};
    return {kWine, m_build.Probe.string(), "start", std::to_string(*m_showCommand),
            WindowsPath(program)};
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

std::vector<TWindowId> TWineDriver::ProgramWindows() const {
    std::vector<TWindowId> shown = TX11Driver::ProgramWindows();
    const auto owner = Display().Numbers(ToyWindow(), "WM_TRANSIENT_FOR");
    if (owner.size() == 1)
        std::erase(shown, owner[0]);
    return shown;
}

std::optional<std::string> TWineDriver::TaskBarName() const {
    std::string names;
    for (TWindowId window : TX11Driver::ProgramWindows())
        if (!HasWindowState(Display(), window, "_NET_WM_STATE_SKIP_TASKBAR"))
            names += (names.empty() ? "" : ", ") + Display().Text(window, "WM_ICON_NAME");
    return names;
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

std::optional<TDisplay::TFrame> TWineDriver::Outer() {
    const auto windows = WindowsWindow();
    if (!windows)
        return std::nullopt;
    return TDisplay::TFrame{.Place = windows->Place, .Size = windows->Size};
}

bool TWineDriver::ScreenShowsMaximised() const {
    return HasWindowState(Display(), ToyWindow(), "_NET_WM_STATE_MAXIMIZED_VERT") &&
           HasWindowState(Display(), ToyWindow(), "_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool TWineDriver::ScreenShowsIconified() const {
    return HasWindowState(Display(), ToyWindow(), "_NET_WM_STATE_HIDDEN");
}

bool TWineDriver::HasKeyboard() const {
    return Display().Focus() == ToyWindow();
}

std::string TWineDriver::KeyboardHolders() const {
    // None and PointerRoot are no windows to read a name of.
    const auto named = [&](TWindowId window) {
        if (window <= PointerRoot)
            return Hex(window);
        return Hex(window) + " '" + Display().Text(window, "_NET_WM_NAME") + "'";
    };
    const auto owner = Display().Numbers(ToyWindow(), "WM_TRANSIENT_FOR");
    return "the X focus is on " + named(Display().Focus()) + ", the active window is " +
           named(Display().ActiveWindow()) + "; the toy's window is " + named(ToyWindow()) +
           (owner.size() == 1 ? ", owned by " + named(owner[0]) : std::string());
}

void TWineDriver::TapKeySym(TKeySym keysym) {
    Desktop().Keyboard().Tap(std::vector<TKeySym>{keysym});
}

int TWineDriver::CoverRounds() const {
    // Wine answers an uncovering from the picture it keeps of the window, as soon as it reads
    // the X server's news, which it does only while the program has no message left to handle
    // (or between timer ticks, which come last). The first round shows that it has read every
    // key sent before it and queued them as messages; the second, that it has handled and painted
    // them all.
    return 2;
}

std::optional<TPoint> TWineDriver::FrameAdds() {
    const auto windows = WindowsWindow();
    const auto screen = Display().Size(ToyWindow());
    if (!windows || !screen)
        return std::nullopt;
    return windows->Size - *screen;
}

TOutcome TWineDriver::ResizeClient(TPoint size) {
    // The probe's look may fail now and then on a busy machine.
    std::optional<TPoint> added;
    if (TOutcome known = WaitFor(kShowDeadline,
                                 [&] {
                                     added = FrameAdds();
                                     if (added)
                                         return TOutcome::Passed();
                                     return TOutcome::Failed() << "expected the window's size on "
                                                                  "the screen and in Windows";
                                 });
        !known)
        return known;
    const TPoint frame = *added;
    Display().Resize(ToyWindow(), size);
    auto asked = std::chrono::steady_clock::now();
    return WaitFor(kShowDeadline, [&] {
        const auto now = Display().Size(ToyWindow());
        const auto inWindows = WindowsWindow();
        if (now && *now == size && inWindows && inWindows->Size == size + frame)
            return TOutcome::Passed();
        // Wine may miss a size that another client asks for just after it has set one of its
        // own, and keep the old one while the screen shows the new: it is asked again.
        if (std::chrono::steady_clock::now() - asked > std::chrono::seconds(1)) {
            Display().Resize(ToyWindow(), size);
            asked = std::chrono::steady_clock::now();
        }
        return TOutcome::Failed() << "expected the client area " << size << "; saw "
                                  << (now ? *now : TPoint{}) << " on the screen, and in Windows "
                                  << (inWindows ? inWindows->Size - frame : TPoint{});
    });
}

const char* TWineDriver::Lacks(TAbility ability) const {
    switch (ability) {
    case TAbility::PlacingItsWindow:
        return nullptr;
    case TAbility::DestroyingTheWindowFromOutside:
        return "Wine never tells a program that another X client destroyed its window, and on "
               "Windows no other process can destroy it";
    case TAbility::LosingItsDisplayServer:
        return "a Windows program has no display server: when Wine loses its X server, Xlib ends "
               "the process, saying so in its own words";
    case TAbility::TurningAWheel:
        return nullptr;
    }
    return nullptr;
}

const char* TWineDriver::LooksMayLag() const {
    return "Wine copies what the program draws to the screen from a picture of its own, when the "
           "program waits for its next message, which a busy machine may hold back";
}
