#pragma once

#include "ChildProcess.h"
#include "Display.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace kit {

// openbox managing the display: it frames, places and focuses the windows as a desktop would.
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
    // std::runtime_error when that takes too long or openbox has ended.
    void WaitWhile(const std::function<bool(int)>& condition);

    std::unique_ptr<TChildProcess> m_process;
};

} // namespace kit
