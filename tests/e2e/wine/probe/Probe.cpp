// What the window tests ask of Windows itself, run under Wine beside the toy:
//   tanktoy-probe start SHOW PROGRAM [ARGUMENT...]
//       starts PROGRAM with the show command SHOW in its start-up information, as a shortcut or
//       another program can, waits for it and ends with its exit status;
//   tanktoy-probe window
//       prints the toy's window as Windows has it, in one line:
//       "place LEFT TOP size WIDTH HEIGHT shown normal|maximised|minimised menu open|closed", or
//       "none"; the menu is the window menu or any other popup menu of the toy's;
//   tanktoy-probe texts TITLE
//       prints the texts of the controls of a shown top-level window whose caption begins with
//       TITLE, any program's, one a line, and ends with status 1 when there is no such window.
#include "Utf16.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

namespace {

std::wstring Quoted(const std::wstring& argument) {
    return L"\"" + argument + L"\"";
}

int Start(int show, int count, wchar_t** arguments) {
    std::wstring commandLine;
    for (int i = 0; i < count; ++i)
        commandLine += (i ? L" " : L"") + Quoted(arguments[i]);
    STARTUPINFOW startUp{};
    startUp.cb = sizeof(startUp);
    startUp.dwFlags = STARTF_USESHOWWINDOW;
    startUp.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startUp, &process)) {
        std::fprintf(stderr, "tanktoy-probe: cannot start %s\n",
                     Utf8FromUtf16(commandLine).c_str());
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

int Window() {
    const HWND window = FindWindowW(L"TankToyForm", nullptr);
    RECT rect{};
    if (!window || !GetWindowRect(window, &rect)) {
        std::puts("none");
        return 0;
    }
    // A minimised window's rectangle is where its icon would be: its normal place counts.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    GetWindowPlacement(window, &placement);
    if (IsIconic(window))
        rect = placement.rcNormalPosition;
    const char* shown = IsIconic(window) ? "minimised" : IsZoomed(window) ? "maximised" : "normal";
    // A popup menu is a window of the system's menu class, shown while the menu is open.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    bool menuOpen = false;
    for (HWND menu = FindWindowW(L"#32768", nullptr); menu && !menuOpen;
         menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(menu, &owner);
        menuOpen = owner == process && IsWindowVisible(menu);
    }
    std::printf("place %ld %ld size %ld %ld shown %s menu %s\n", rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top, shown,
                menuOpen ? "open" : "closed");
    return 0;
}

// A window's text asked of the window itself: GetWindowText does not ask another process's
// controls. Nothing when it does not answer within a generous deadline.
std::wstring TextOf(HWND window) {
    constexpr UINT kDeadline = 5000;
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kDeadline, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, kDeadline, &copied))
        return {};
    text.resize(copied);
    return text;
}

BOOL CALLBACK PrintText(HWND control, LPARAM) {
    std::puts(Utf8FromUtf16(TextOf(control)).c_str());
    return TRUE;
}

struct TCaptionSearch {
    std::wstring Beginning;
    HWND Found{nullptr};
};

BOOL CALLBACK MatchCaption(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<TCaptionSearch*>(search);
    if (IsWindowVisible(window) && TextOf(window).starts_with(wanted.Beginning)) {
        wanted.Found = window;
        return FALSE;
    }
    return TRUE;
}

int Texts(const wchar_t* title) {
    TCaptionSearch search{.Beginning = title};
    EnumWindows(&MatchCaption, reinterpret_cast<LPARAM>(&search));
    if (!search.Found)
        return 1;
    EnumChildWindows(search.Found, &PrintText, 0);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"start" && argc >= 4)
        return Start(std::wcstol(argv[2], nullptr, 10), argc - 3, argv + 3);
    if (command == L"window" && argc == 2)
        return Window();
    if (command == L"texts" && argc == 3)
        return Texts(argv[2]);
    std::fputs("usage: tanktoy-probe start SHOW PROGRAM [ARGUMENT...] | window | texts TITLE\n",
               stderr);
    return 2;
}
