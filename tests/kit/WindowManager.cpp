#include "WindowManager.h"

#include "ProgramEnvironment.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kit {

namespace {

// The EWMH check: the root window names a window that names itself.
bool Announced(const TDisplay& display) {
    const auto check = display.Numbers(display.Root(), "_NET_SUPPORTING_WM_CHECK");
    return check.size() == 1 &&
           display.Numbers(check[0], "_NET_SUPPORTING_WM_CHECK") == std::vector{check[0]};
}

bool Listed(const TDisplay& display, Window window) {
    return std::ranges::count(display.Numbers(display.Root(), "_NET_CLIENT_LIST"), window) > 0;
}

std::string Named() {
    const char* named = std::getenv("TANKTOY_WINDOW_MANAGER");
    return named && *named ? named : "openbox";
}

// How the window manager the environment names is started, none of them joining a session.
// kwin_x11 composites nothing, as Xvfb has no OpenGL to composite with; xfwm4 reads its settings
// from xfconfd, which it reaches on a bus of the window manager's own.
TChildProcess::TStart Started(const std::string& name, const std::string& displayName,
                              const std::filesystem::path& scratch,
                              const std::optional<std::string>& bus) {
    std::vector<std::string> arguments;
    std::vector<std::string> settings{"DISPLAY=" + displayName};
    if (name == "openbox") {
        arguments = {"/usr/bin/openbox", "--sm-disable"};
    } else if (name == "xfwm4") {
        arguments = {"/usr/bin/xfwm4", "--compositor=off", "--sm-client-disable"};
    } else if (name == "kwin_x11") {
        arguments = {"/usr/bin/kwin_x11", "--no-kactivities", "--lock"};
        settings.insert(settings.end(), {"KWIN_COMPOSE=N", "QT_QPA_PLATFORM=xcb"});
    } else {
        throw std::runtime_error("TANKTOY_WINDOW_MANAGER names no window manager known here: " +
                                 name);
    }
    std::vector<std::string> environment = ProgramEnvironment(scratch, settings);
    if (bus)
        for (std::string& setting : environment)
            if (setting.starts_with("DBUS_SESSION_BUS_ADDRESS="))
                setting = "DBUS_SESSION_BUS_ADDRESS=" + *bus;
    return {.Arguments = arguments,
            .Environment = environment,
            .Output = scratch / (name + ".out"),
            .Errors = scratch / (name + ".err"),
            .Descriptor3 = std::nullopt};
}

// A session bus for the window manager alone, listening once its socket is there.
std::unique_ptr<TChildProcess> StartBus(const std::filesystem::path& socket,
                                        const std::filesystem::path& scratch) {
    auto bus = std::make_unique<TChildProcess>(TChildProcess::TStart{
        .Arguments = {"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile",
                      "--address=unix:path=" + socket.string()},
        .Environment = ProgramEnvironment(scratch, {}),
        .Output = scratch / "bus.out",
        .Errors = scratch / "bus.err",
        .Descriptor3 = std::nullopt,
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(socket)) {
        if (!bus->Running() || std::chrono::steady_clock::now() > until)
            throw std::runtime_error("the window manager's bus did not start; " + bus->Describe());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return bus;
}

} // namespace

TWindowManager::TWindowManager(const TDisplay& display, const std::string& displayName,
                               const std::filesystem::path& scratch)
    : m_bus(Named() == "xfwm4" ? StartBus(scratch / "window-manager-bus", scratch) : nullptr),
      m_process(std::make_unique<TChildProcess>(
          Started(Named(), displayName, scratch,
                  m_bus ? std::optional("unix:path=" + (scratch / "window-manager-bus").string())
                        : std::nullopt))) {
    WaitWhile([&](int) { return !Announced(display); });
    // A window manager may announce itself before it handles windows, and a window mapped in
    // between may be lost.
    CatchUp(display);
}

void TWindowManager::CatchUp(const TDisplay& display) {
    // Mapped again until it is managed, in case the window manager lost it while starting.
    const Window probe = XCreateSimpleWindow(display.Get(), display.Root(), 0, 0, 10, 10, 0, 0, 0);
    WaitWhile([&](int tries) {
        if (Listed(display, probe))
            return false;
        if (tries % 20 == 0)
            XMapWindow(display.Get(), probe);
        display.Sync();
        return true;
    });
    XDestroyWindow(display.Get(), probe);
    WaitWhile([&](int) { return Listed(display, probe); });
}

void TWindowManager::WaitWhile(const std::function<bool(int)>& condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int tries = 0; condition(tries); ++tries) {
        if (!m_process->Running() || std::chrono::steady_clock::now() > until)
            throw std::runtime_error("the window manager did not manage the display within 20 s; " +
                                     m_process->Describe());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace kit
