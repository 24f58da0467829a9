#pragma once

#include "ChildProcess.h"
#include "Display.h"

#include <filesystem>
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

private:
    std::unique_ptr<TChildProcess> m_process;
};
