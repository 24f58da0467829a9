#pragma once

#include "ChildProcess.h"
#include "Display.h"

#include <filesystem>
#include <functional>
#include <memory>

// openbox managing the display: it frames, places and focuses the windows as a desktop would.
class TWindowManager {
public:
    // Starts it and waits until it manages the display (it has set the root window's
    // _NET_SUPPORTING_WM_CHECK); throws std::runtime_error when it does not within a generous
    // deadline.
    TWindowManager(const TDisplay& display, const std::string& displayName,
                   const std::filesystem::path& scratch);

    TChildProcess& Process() { return *m_process; }
    // Waits until it has handled everything the server sent it so far: it manages a window of
    // ours mapped now, which it hears of after all that.
    void CatchUp(const TDisplay& display);

private:
    // Polls condition, given the number of tries so far, until it is false; throws
    // std::runtime_error when that takes too long or openbox has ended.
    void WaitWhile(const std::function<bool(int)>& condition);

    std::unique_ptr<TChildProcess> m_process;
};
