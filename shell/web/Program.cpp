#include "Page.h"
#include "ProgramTitle.h"
#include "ShellEntry.h"
#include "ToyForms.h"
#include "WebWindowSystem.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// The program lives as long as the page: the browser's loop goes on after RunShell returns.
std::optional<TProgram>& PageProgram() {
    static std::optional<TProgram> program;
    return program;
}

} // namespace

int RunShell(int argc, char* argv[], const TWindowSystemWrapper& wrap) {
    TShellStart start{TitleFromArguments(argc, argv), CreateToyForms,
                      [] { return std::make_unique<TWebWindowSystem>(); }};
    page::SetTitle(start.Title);
    start.KeepRunning = [](TProgram&& started) { PageProgram().emplace(std::move(started)); };
    return RunProgram(start, wrap);
}
