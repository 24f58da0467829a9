#include "Interruption.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// All that a signal handler may touch; the signal interface leaves no other place for it.
volatile std::sig_atomic_t g_signal = 0;

extern "C" void NoteSignal(int signal) {
    g_signal = signal;
}

} // namespace

TInterrupted::TInterrupted(int signal)
    : std::runtime_error(std::string("interrupted by SIG") + sigabbrev_np(signal)),
      m_signal(signal) {}

void CatchInterruptions() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

void StopIfInterrupted() {
    if (g_signal != 0)
        throw TInterrupted(g_signal);
}

void PauseUntil(std::chrono::steady_clock::time_point until) {
    // A sleep goes on after a signal, so it is taken in short steps.
    constexpr std::chrono::milliseconds step{10};
    for (auto now = std::chrono::steady_clock::now(); now < until;
         now = std::chrono::steady_clock::now()) {
        StopIfInterrupted();
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(until - now, step));
    }
    StopIfInterrupted();
}

void Pause(std::chrono::steady_clock::duration length) {
    PauseUntil(std::chrono::steady_clock::now() + length);
}

void EndBy(const TInterrupted& interruption) {
    std::signal(interruption.Signal(), SIG_DFL);
    std::raise(interruption.Signal());
    _exit(128 + interruption.Signal());
}
