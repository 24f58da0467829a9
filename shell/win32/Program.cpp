#include "ProgramTitle.h"
#include "ShellEntry.h"
#include "ToyForms.h"
#include "Utf16.h"
#include "Win32WindowSystem.h"

#include <memory>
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

// The title comes from the program's own file as Windows names it, not from argv[0], which is
// whatever the starter typed.
int RunShell(int /*argc*/, char* /*argv*/[], const TWindowSystemWrapper& wrap) {
    return RunProgram({TitleFromExeName(Utf8FromUtf16(ModuleFileName())), CreateToyForms,
                       [] { return std::make_unique<TWin32WindowSystem>(); }},
                      wrap);
}
