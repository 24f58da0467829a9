// The behaviour suite's driver for one architecture's Windows build, whose paths this test
// program is built with.
#include "WineDriver.h"

std::unique_ptr<TToyDriver> MakeDriver() {
    return std::make_unique<TWineDriver>(TWindowsBuild{
        .Toy = TANKTOY_PROGRAM,
        .RefusingTimers = REFUSING_TIMERS_PROGRAM,
        .FarPlaces = FAR_PLACES_PROGRAM,
        .Probe = PROBE_PROGRAM,
        .WinePrefix = WINE_PREFIX,
    });
}
