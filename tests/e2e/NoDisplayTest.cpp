// Started on a display that no X server holds, the program says so in one line. (With no display
// named at all, tests/startup checks the same.)
#include "ChildProcess.h"
#include "ProgramEnvironment.h"
#include "ScratchDirectory.h"
#include "Waiting.h"
#include "XServer.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// A display number that no X server here holds: neither its lock file nor its socket exists.
std::string UnheldDisplay() {
    const auto held = [](const std::string& name) {
        const auto files = XServerFiles(name);
        return std::ranges::any_of(files,
                                   [](const auto& file) { return std::filesystem::exists(file); });
    };
    int number = 517;
    while (held(":" + std::to_string(number)))
        ++number;
    return ":" + std::to_string(number);
}

TEST(NoDisplay, OneThatNoServerHoldsIsNamedInOneLineAndTheProgramExitsWithStatus1) {
    const TScratchDirectory scratch;
    TChildProcess toy({
        .Arguments = {TANKTOY_PROGRAM},
        .Environment = ProgramEnvironment(scratch.Path(), {"DISPLAY=" + UnheldDisplay()}),
        .Output = scratch.Path() / "toy.out",
        .Errors = scratch.Path() / "toy.err",
        .Descriptor3 = std::nullopt,
    });
    const auto exit = toy.WaitForExit(kExitDeadline);
    ASSERT_TRUE(exit) << "expected the program to end at once; " << toy.Describe();
    EXPECT_EQ(exit->Describe(), "exit status 1") << toy.Describe();
    EXPECT_EQ(toy.Errors(), "tanktoy: cannot open a display to show the window on\n");
    EXPECT_EQ(toy.Output(), "");
}

} // namespace
