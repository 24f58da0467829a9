#pragma once

#include <chrono>

// How long and how often a run measures; the report says the same from here.
struct TRunPlan {
    // Start-up is cheap to measure and swayed most by the machine's other load, so each run
    // starts its program this many times and takes the median.
    static constexpr int StartUps = 3;
    // For the window manager's framing, and whatever a program does once after its first frame.
    static constexpr std::chrono::milliseconds Settle{1000};
    // Each of the idle, in-view and off-the-panel windows.
    static constexpr std::chrono::milliseconds LoadWindow{2000};
    // From its start the shot needs about 65 ticks to leave the panel; this allows it 40.
    static constexpr std::chrono::milliseconds RefireEvery{400};
    // Enough that the median is steady to a few per cent on a busy machine.
    static constexpr int KeyPresses = 40;
    static constexpr int Flights = 3;
    // Uncoverings of the whole client area.
    static constexpr int FullRepaints = 20;
};
