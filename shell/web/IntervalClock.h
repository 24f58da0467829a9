#pragma once

#include <cstdint>

// The time a timer queue is moved on by, from the callbacks of one repeating browser interval.
// Each callback moves it on by one period exactly, so a timer whose ticks fall on the interval's
// beat ticks at every callback, however the real clock's readings jitter around the beat; only
// when the callbacks have fallen behind the real clock by a period or more (the page was busy, or
// its tab in the background) does it catch up at once, and the timer queue merges what was
// missed.
class TIntervalClock {
public:
    explicit TIntervalClock(std::uint64_t period) : m_period(period) {}

    // The interval starts at `now`, a reading of the real clock in milliseconds.
    void Start(double now);
    // A callback at `now`: returns how many milliseconds to move the timer queue on.
    std::uint64_t Callback(double now);

private:
    std::uint64_t m_period;
    double m_origin{0};
    std::uint64_t m_elapsed{0};
};
