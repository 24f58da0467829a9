#include "ErrorReportText.h"
#include "Page.h"
#include "ShellEntry.h"
#include "TProgram.h"
#include "ToyForms.h"
#include "WebWindowSystem.h"

#include <cstdio>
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
    const std::string title = TitleFromExeName(argc > 0 && argv[0] ? argv[0] : "tanktoy");
    page::SetTitle(title);
    std::unique_ptr<TWindowSystem> windowSystem = std::make_unique<TWebWindowSystem>();
    if (wrap)
        windowSystem = wrap(std::move(windowSystem));
    // Standard error is the browser's console.
    TProgram program(std::move(windowSystem), title, [](const std::string& line) {
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    });
    const int status = program.Run(CreateToyForms);
    if (status == 0)
        PageProgram().emplace(std::move(program));
    return status;
}
