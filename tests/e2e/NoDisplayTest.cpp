// Started where there is no display to show its window on, the program says so in one line.
#include "ChildProcess.h"
#include "ProgramEnvironment.h"
#include "ScratchDirectory.h"
#include "Waiting.h"

#include <algorithm>

namespace {

// A display number that no X server here holds: neither its lock file nor its socket exists.
std::string UnheldDisplay() {
    int number = 517;
    auto held = [](int n) {
        return std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
               std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n));
    };
    while (held(number))
        ++number;
    return ":" + std::to_string(number);
}

TEST(NoDisplay, TheProgramSaysSoInOneLineAndExitsWithStatus1) {
    const TScratchDirectory scratch;
    const struct {
        const char* What;
        std::string Display;
    } cases[] = {{"with no display named", ""}, {"on a display no server holds", UnheldDisplay()}};
    for (const auto& start : cases) {
        TChildProcess toy({
            .Arguments = {TANKTOY_PROGRAM},
            .Environment = ProgramEnvironment(scratch.Path(), start.Display),
            .Output = scratch.Path() / "toy.out",
            .Errors = scratch.Path() / "toy.err",
            .Descriptor3 = std::nullopt,
        });
        const auto exit = toy.WaitForExit(kExitDeadline);
        ASSERT_TRUE(exit) << start.What << ": expected the program to end at once; "
                          << toy.Describe();
        EXPECT_EQ(exit->Describe(), "exit status 1") << start.What << "; " << toy.Describe();
        const std::string errors = toy.Errors();
        EXPECT_TRUE(std::ranges::count(errors, '\n') == 1 && errors.size() > 1 &&
                    errors.back() == '\n')
            << start.What << ": expected one line on stderr; saw '" << errors << "'";
        EXPECT_EQ(toy.Output(), "") << start.What;
    }
}

} // namespace
