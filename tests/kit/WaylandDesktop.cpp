#include "WaylandDesktop.h"

#include "Grab.h"
#include "ProgramEnvironment.h"
#include "Waiting.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <stdexcept>

namespace kit {

namespace {

// The output is smaller than the screen, so that the X pointer can leave weston's window: weston
// places its pointer where the X pointer enters it and follows it from there.
constexpr TPoint kScreen{1600, 1200};
constexpr TPoint kOutput{1280, 1024};
constexpr TPoint kOutside{kScreen.X - 1, kScreen.Y - 1};
constexpr TPoint kRest{kOutput.X - 24, 16};

// A held key repeats after 200 ms, every 30 ms (33 a second). Nothing changes on the desktop but
// what the programs show: no clock, and no animations, which would show a window mapped or
// closed zoomed and faded for a while.
constexpr const char* kConfig = "[core]\n"
                                "idle-time=0\n"
                                "[keyboard]\n"
                                "repeat-delay=200\n"
                                "repeat-rate=33\n"
                                "[shell]\n"
                                "clock-format=none\n"
                                "animation=none\n"
                                "close-animation=none\n"
                                "startup-animation=none\n"
                                "focus-animation=none\n";

// Weston's window on the X server: the top-level window of the output's size.
TWindowId OutputWindow(const TDisplay& display) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    TWindowId found = 0;
    if (!XQueryTree(display.Get(), display.Root(), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display.Get(), children[i], &attributes) &&
            attributes.map_state == IsViewable && attributes.width == kOutput.X &&
            attributes.height == kOutput.Y)
            found = children[i];
    }
    XFree(children);
    return found;
}

} // namespace

TWaylandDesktop::TWaylandDesktop(std::span<const TKeySym> bound)
    : m_server(m_scratch.Path(), kScreen) {
    m_display.emplace(m_server.Name());
    m_keyboard.emplace(*m_display);
    m_pointer.emplace(*m_display);
    for (TKeySym keysym : bound)
        m_keyboard->Bind(keysym);
    // Weston would take the pointer for its own only on entering its window.
    m_pointer->MoveTo(kOutside);
    const std::filesystem::path config = Scratch() / "weston.ini";
    std::ofstream(config) << kConfig;
    m_weston.emplace(TChildProcess::TStart{
        .Arguments = {"/usr/bin/weston", "--backend=x11-backend.so", "--use-pixman",
                      "--width=" + std::to_string(kOutput.X),
                      "--height=" + std::to_string(kOutput.Y), "--config=" + config.string(),
                      "--socket=" + m_socket,
                      // Lets clients read its scene graph.
                      "--debug"},
        .Environment = ProgramEnvironment(Scratch(), {"DISPLAY=" + m_server.Name()}),
        .Output = Scratch() / "weston.out",
        .Errors = Scratch() / "weston.err",
        .Descriptor3 = std::nullopt,
    });
    if (const TOutcome shown = WaitForDesktop(); !shown)
        throw std::runtime_error("weston did not show its desktop: " + shown.Message());
    // Keys go to weston's window wherever the pointer is; the pointer rests on weston's panel,
    // where no window is placed, so that its cursor hides nothing a test looks at.
    XSetInputFocus(m_display->Get(), m_output, RevertToParent, CurrentTime);
    PointAt(kRest);
    // The first key that comes through XTEST changes the keyboard for the server, which tells
    // every client; weston takes up the change before any key of a test.
    m_keyboard->Tap({XK_Shift_L});
}

std::vector<std::string> TWaylandDesktop::ProgramSettings() const {
    return {"WAYLAND_DISPLAY=" + m_socket, "QT_QPA_PLATFORM=wayland"};
}

TOutcome TWaylandDesktop::WaitForDesktop() {
    return WaitFor(kStartDeadline, [&] {
        if (!m_weston->Running())
            return TOutcome::Failed() << "weston ended: " << m_weston->Describe();
        m_output = OutputWindow(*m_display);
        const auto scene = Scene();
        const bool background = std::ranges::any_of(scene, [](const TSceneView& view) {
            return view.Label.starts_with("background for output");
        });
        if (m_output != 0 && background)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected weston's window on the X server and its "
                                     "desktop's background in its scene; saw "
                                  << (m_output ? "the window" : "no window") << " and "
                                  << scene.size() << " view(s); " << m_weston->Describe();
    });
}

std::string TWaylandDesktop::SceneText() {
    if (!std::filesystem::exists(Scratch() / "runtime" / m_socket))
        return {};
    TChildProcess debug({
        .Arguments = {"/usr/bin/weston-debug", "scene-graph"},
        .Environment = ProgramEnvironment(Scratch(), {"WAYLAND_DISPLAY=" + m_socket}),
        .Output = Scratch() / "scene.out",
        .Errors = Scratch() / "scene.err",
        .Descriptor3 = std::nullopt,
    });
    const auto exit = debug.WaitForExit(kShowDeadline);
    if (!exit || !exit->Succeeded())
        return {};
    return debug.Output();
}

std::optional<TPixels> TWaylandDesktop::Grab(TPoint place, TPoint size) const {
    return kit::Grab(*m_display, m_output, place, size);
}

void TWaylandDesktop::PointAt(TPoint place) {
    // Entering weston's window afresh puts weston's pointer where the X pointer enters.
    m_pointer->MoveTo(kOutside);
    m_pointer->MoveTo(m_display->OnScreen(m_output) + place);
    m_pointedAt = place;
}

void TWaylandDesktop::Click(unsigned button) {
    m_pointer->Click(button);
    PointAt(kRest);
}

void TWaylandDesktop::Press() {
    m_pointer->Press();
}

void TWaylandDesktop::Release(TPoint distance) {
    // Weston follows the X pointer inside its window by the distance it moves.
    m_pointer->MoveTo(m_display->OnScreen(m_output) + m_pointedAt + distance);
    m_pointer->Release();
    PointAt(kRest);
}

void TWaylandDesktop::KillCompositor() {
    m_weston->Signal(SIGKILL);
    m_weston->WaitForExit(kExitDeadline);
}

} // namespace kit
