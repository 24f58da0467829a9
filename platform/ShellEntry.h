#pragma once

#include "ProgramMessages.h"
#include "TProgram.h"
#include "TWindowSystem.h"

#include <functional>
#include <memory>
#include <string>

// Wraps a shell's window system in another that changes some of what it does: test builds of
// the program use one, on whichever shell they are built.
using TWindowSystemWrapper =
    std::function<std::unique_ptr<TWindowSystem>(std::unique_ptr<TWindowSystem> shells)>;

// The program's entry, which each shell defines on its own window system: the toolkit set up for
// the application's title, then RunProgram. Nothing but argv[0] is read, for the title, and only
// where the platform has no better name for the program's own file. Returns the exit status, or
// 0 at once where the loop goes on after it returns.
int RunShell(int argc, char* argv[], const TWindowSystemWrapper& wrap = {});

// What a shell's RunShell hands the layer's RunProgram.
struct TShellStart {
    // The application's title (ProgramTitle.h), which the shell gives its toolkit too.
    std::string Title{};
    // The program's forms; the toy's are CreateToyForms.
    TProgram::TCreateForms CreateForms{nullptr};
    // Makes the shell's window system, once its toolkit is up.
    std::function<std::unique_ptr<TWindowSystem>()> MakeWindowSystem{};
    // Where the program's own lines go: standard error when empty.
    TMessages Messages{};
    // For a loop that returns at once and goes on (a web page's): takes the program once it has
    // started, to keep it for as long as the loop runs.
    std::function<void(TProgram&& started)> KeepRunning{};
};

// The start, the same on every shell and for every test build: the shell's window system,
// wrapped by `wrap` when one is given, then the start-up of TProgram. Whatever stops it before
// the loop runs (a fault in the design data, a window system that cannot be had) is said in one
// line "tanktoy: WHAT", with status 1.
int RunProgram(const TShellStart& shell, const TWindowSystemWrapper& wrap = {});
