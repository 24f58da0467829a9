#pragma once

#include "ChildProcess.h"
#include "Display.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace kit {

// A window manager managing the display: it frames, places and focuses the windows as a desktop
// would. openbox, unless TANKTOY_WINDOW_MANAGER names xfwm4 or kwin_x11 (KDE's), for the checks
// that hold under every one of them.
class TWindowManager {
public:
    // Starts it and waits until it manages windows: it has announced itself (the root window's
    // _NET_SUPPORTING_WM_CHECK) and then managed a probe window of ours, as it may lose windows
    // mapped between the two. Throws std::runtime_error when that takes past a generous deadline.
    TWindowManager(const TDisplay& display, const std::string& displayName,
                   const std::filesystem::path& scratch);

    // Waits until it has handled everything the server sent it so far: it manages a window of
    // ours mapped now, which it hears of after all that.
    void CatchUp(const TDisplay& display);

private:
    // Polls condition, given the number of tries so far, until it is false; throws
    // std::runtime_error when that takes too long or the window manager has ended.
    void WaitWhile(const std::function<bool(int)>& condition);

    // The session bus the window manager alone uses, where it needs one; it goes after it.
    std::unique_ptr<TChildProcess> m_bus;
    std::unique_ptr<TChildProcess> m_process;
};

} // namespace kit
