#pragma once

#include "TWindowSystem.h"

#include <functional>
#include <memory>

// Wraps the shell's window system in another that changes some of what it does: the test builds
// of the program hand one in.
using TWin32WindowSystemWrapper =
    std::function<std::unique_ptr<TWindowSystem>(std::unique_ptr<TWindowSystem> shells)>;

// The program from start to end: the application object, titled after the program's own file,
// Form1 built from its design data, the window and the message loop until the window is closed.
// Returns the exit status.
int RunWin32Toy(const TWin32WindowSystemWrapper& wrap = {});
