#include "WindowManager.h"

#include "ProgramEnvironment.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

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

} // namespace

TWindowManager::TWindowManager(const TDisplay& display, const std::string& displayName,
                               const std::filesystem::path& scratch)
    : m_process(std::make_unique<TChildProcess>(TChildProcess::TStart{
          .Arguments = {"/usr/bin/openbox", "--sm-disable"},
          .Environment = ProgramEnvironment(scratch, {"DISPLAY=" + displayName}),
          .Output = scratch / "openbox.out",
          .Errors = scratch / "openbox.err",
          .Descriptor3 = std::nullopt,
      })) {
    WaitWhile([&](int) { return !Announced(display); });
    // openbox announces itself before it handles windows, and a window mapped in between may be
    // lost.
    CatchUp(display);
}

void TWindowManager::CatchUp(const TDisplay& display) {
    // Mapped again until it is managed, in case openbox lost it while starting.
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
            throw std::runtime_error("openbox did not manage the display within 20 s; " +
                                     m_process->Describe());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace kit
