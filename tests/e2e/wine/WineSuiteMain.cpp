// The behaviour suite's driver for one architecture's Windows build, whose paths the
// test program is given on its command line.
#include "SuiteSettings.h"
#include "WineDriver.h"

std::unique_ptr<TToyDriver> MakeDriver() {
    return std::make_unique<TWineDriver>(TWindowsBuild{
        .Toy = SuiteSetting("toy"),
        .RefusingTimers = SuiteSetting("refusing-timers"),
        .FarPlaces = SuiteSetting("far-places"),
        .Probe = SuiteSetting("probe"),
        .WinePrefix = SuiteSetting("wine-prefix"),
    });
}
