#pragma once

#include <chrono>
#include <stdexcept>

// SIGINT and SIGTERM end the probe in order: the wait at hand stops, and what the probe started
// (the programs, openbox, the X server) is ended on the way out, as the objects that own them go.
// A probe killed outright leaves that to the kit's processes, which die with it.

// Thrown where the probe notices that a signal came.
class TInterrupted : public std::runtime_error {
public:
    explicit TInterrupted(int signal);
    int Signal() const { return m_signal; }

private:
    int m_signal;
};

// From now on SIGINT and SIGTERM are noted rather than ending the probe at once.
void CatchInterruptions();
// Throws TInterrupted once either has come.
void StopIfInterrupted();
// Sleeps until then, or less when interrupted.
void PauseUntil(std::chrono::steady_clock::time_point until);
void Pause(std::chrono::steady_clock::duration length);
// Ends the probe by the signal that interrupted it, as that signal would have at once.
[[noreturn]] void EndBy(const TInterrupted& interruption);
