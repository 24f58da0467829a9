// A test build of the program whose window system starts one timer and refuses every one after
// it. It notes on standard output what each error box shows, read from the box itself as it
// comes up.
#include "ShellEntry.h"
#include "Utf16.h"
#include "WindowSystemDecorator.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace {

std::string TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Utf8FromUtf16(text);
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// What a message box holds: its text, whether it shows the error icon, and its buttons.
struct TBoxContents {
    std::string Text;
    bool ErrorIcon{false};
    std::string Buttons;
};

BOOL CALLBACK NoteChild(HWND child, LPARAM contents) {
    auto& box = *reinterpret_cast<TBoxContents*>(contents);
    const std::wstring kind = ClassOf(child);
    const auto style = GetWindowLongPtrW(child, GWL_STYLE);
    if (kind == L"Button") {
        box.Buttons += (box.Buttons.empty() ? "" : ", ") + TextOf(child);
    } else if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
        const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        box.ErrorIcon = icon && icon == LoadIconW(nullptr, IDI_ERROR);
    } else if (kind == L"Static" && !TextOf(child).empty()) {
        box.Text = TextOf(child);
    }
    return TRUE;
}

// Notes each dialog box of this thread once, as it is first activated.
LRESULT CALLBACK NoteBoxes(int code, WPARAM wParam, LPARAM lParam) {
    static HWND lastNoted = nullptr;
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && window != lastNoted && ClassOf(window) == L"#32770") {
        lastNoted = window;
        TBoxContents box;
        EnumChildWindows(window, &NoteChild, reinterpret_cast<LPARAM>(&box));
        std::printf("error box \"%s\": \"%s\", %s icon, buttons: %s\n", TextOf(window).c_str(),
                    box.Text.c_str(), box.ErrorIcon ? "error" : "other", box.Buttons.c_str());
        std::fflush(stdout);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class TRefusingTimers final : public TWindowSystemDecorator {
public:
    using TWindowSystemDecorator::TWindowSystemDecorator;

    std::optional<TTimerId> StartTimer(Cardinal interval, std::function<void()> tick) override {
        if (m_started)
            return std::nullopt;
        m_started = true;
        return TWindowSystemDecorator::StartTimer(interval, std::move(tick));
    }

private:
    bool m_started{false};
};

} // namespace

int main(int argc, char* argv[]) {
    // Lines end in a bare line feed, as the tests read them.
    _setmode(_fileno(stdout), _O_BINARY);
    const HHOOK hook = SetWindowsHookExW(WH_CBT, &NoteBoxes, nullptr, GetCurrentThreadId());
    const int status = RunShell(argc, argv, [](std::unique_ptr<TWindowSystem> shells) {
        return std::make_unique<TRefusingTimers>(std::move(shells));
    });
    UnhookWindowsHookEx(hook);
    return status;
}
