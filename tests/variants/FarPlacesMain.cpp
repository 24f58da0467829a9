// A test build of the program, on any shell, whose tank starts at the place its command line
// gives:
//   tanktoy-far-places LEFT TOP
#include "PlacedTank.h"
#include "ShellEntry.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    const auto place = PlaceFromArguments(argc, argv);
    if (!place) {
        std::fputs("usage: tanktoy-far-places LEFT TOP (32-bit integers)\n", stderr);
        return 2;
    }
    return RunShell(1, argv, [&](std::unique_ptr<TWindowSystem> shells) {
        return std::make_unique<TPlacedTank>(std::move(shells), place->first, place->second);
    });
}
