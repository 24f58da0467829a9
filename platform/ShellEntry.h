#pragma once

#include "TWindowSystem.h"

#include <functional>
#include <memory>

// Wraps a shell's window system in another that changes some of what it does: test builds of
// the program use one, on whichever shell they are built.
using TWindowSystemWrapper =
    std::function<std::unique_ptr<TWindowSystem>(std::unique_ptr<TWindowSystem> shells)>;

// The program's entry, which each shell defines on its own window system: the toolkit set up,
// then the toy's start-up (TProgram) on the shell's window system, wrapped by `wrap` when one is
// given. Nothing but argv[0] is read, for the title, and only where the platform has no better
// name for the program's own file. Returns the exit status, or 0 at once where the loop goes on
// after it returns.
int RunShell(int argc, char* argv[], const TWindowSystemWrapper& wrap = {});
