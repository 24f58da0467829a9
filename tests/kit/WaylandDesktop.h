#pragma once

#include "ChildProcess.h"
#include "Display.h"
#include "Keyboard.h"
#include "Outcome.h"
#include "Pointer.h"
#include "SceneGraph.h"
#include "ScratchDirectory.h"
#include "XServer.h"

#include <optional>
#include <span>

namespace kit {

// A Wayland desktop of its own: weston on its X11 backend inside an Xvfb of its own. Weston's
// headless backend has no seat, so nothing could press a key or click there; inside Xvfb, weston
// takes real key and pointer events (XTEST) and shows its output in an X window, whose pixels
// are read straight from the X server. The programs it runs see only Wayland.
class TWaylandDesktop {
public:
    // Starts Xvfb, binds keysyms to free keys there (weston takes its keys from the X server's
    // keyboard as it starts), starts weston and waits until it shows its desktop. Throws
    // std::runtime_error when that fails within a generous deadline.
    explicit TWaylandDesktop(std::span<const TKeySym> bound = {});

    const std::filesystem::path& Scratch() const { return m_scratch.Path(); }
    // WAYLAND_DISPLAY for the programs it runs.
    const std::string& Socket() const { return m_socket; }
    // The environment settings that put a Qt program on this desktop and nowhere else.
    std::vector<std::string> ProgramSettings() const;
    TKeyboard& Keyboard() { return *m_keyboard; }

    // The views weston shows, topmost first; empty when it cannot be asked.
    std::vector<TSceneView> Scene() { return ParseSceneGraph(SceneText()); }
    // Whether weston has shown on its output everything its clients gave it.
    bool OutputRepainted() { return OutputsRepainted(SceneText()); }
    // The output's pixels at place, as weston has shown them.
    std::optional<TPixels> Grab(TPoint place, TPoint size) const;
    // Moves weston's pointer to a place on its output; Click clicks there, and takes the pointer
    // back to where it rests, on weston's panel.
    void PointAt(TPoint place);
    void Click(unsigned button = 1);
    // Presses the button where the pointer stands; Release moves the pointer by distance first,
    // and then takes it back to where it rests.
    void Press();
    void Release(TPoint distance);
    // Ends weston at once, as a crash would.
    void KillCompositor();
    bool CompositorRunning() { return m_weston && m_weston->Running(); }

private:
    TOutcome WaitForDesktop();
    // Weston's scene graph as weston-debug prints it; empty when it cannot be asked.
    std::string SceneText();

    TScratchDirectory m_scratch;
    TXServer m_server;
    std::optional<TDisplay> m_display;
    std::optional<TKeyboard> m_keyboard;
    std::optional<TPointer> m_pointer;
    std::string m_socket{"tanktoy-wayland"};
    std::optional<TChildProcess> m_weston;
    TWindowId m_output{0};
    TPoint m_pointedAt;
};

} // namespace kit
