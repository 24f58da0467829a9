#pragma once

#include "QtWindowSystem.h"

#include <functional>
#include <memory>

// The program from start to end: Qt, the application object, Form1 built from its design data,
// the window and the message loop until the window is closed or gone. The window system is made
// once Qt is up, so that a test build can hand in one of its own. Returns the exit status.
int RunToy(int argc, char* argv[],
           const std::function<std::unique_ptr<TQtWindowSystem>()>& makeWindowSystem);
