#pragma once

#include "QtWindowSystem.h"

#include <functional>
#include <memory>

// The program's entry: the application object, Form1 built from its design data, the window and
// the message loop until the window closes. The window system is made once Qt is up. Returns the
// process's exit status.
int RunToy(int argc, char* argv[],
           const std::function<std::unique_ptr<TQtWindowSystem>()>& makeWindowSystem);
