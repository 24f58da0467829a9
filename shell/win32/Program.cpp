#include "ErrorReportText.h"
#include "ShellEntry.h"
#include "TProgram.h"
#include "ToyForms.h"
#include "Utf16.h"
#include "Win32WindowSystem.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

namespace {

// The full path of the program's own file, however long.
std::wstring ModuleFileName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

// The application's title comes from the program's own file as Windows names it, not from argv.
int RunShell(int /*argc*/, char* /*argv*/[], const TWindowSystemWrapper& wrap) {
    try {
        std::unique_ptr<TWindowSystem> windowSystem = std::make_unique<TWin32WindowSystem>();
        if (wrap)
            windowSystem = wrap(std::move(windowSystem));
        TProgram program(std::move(windowSystem),
                         TitleFromExeName(Utf8FromUtf16(ModuleFileName())));
        return program.Run(CreateToyForms);
    } catch (const std::exception& error) {
        // A fault in the design data, or no window to be had: nothing can be shown.
        std::fprintf(stderr, "tanktoy: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
