// Started on a display that no server holds, the program says so in one line. (With no display
// named at all, tests/startup checks the same.)
#include "BehaviourTest.h"
#include "ProgramEnvironment.h"
#include "ScratchDirectory.h"

namespace {

class NoDisplay : public TBehaviourTest {};

TEST_F(NoDisplay, OneThatNoServerHoldsIsNamedInOneLineAndTheProgramExitsWithStatus1) {
    if (const char* why = Driver().Lacks(TAbility::StartingOnAnUnheldDisplay))
        GTEST_SKIP() << why;
    const kit::TScratchDirectory scratch;
    kit::TChildProcess toy({
        .Arguments = {SuiteSetting("toy")},
        .Environment = kit::ProgramEnvironment(scratch.Path(), Driver().UnheldDisplay()),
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
