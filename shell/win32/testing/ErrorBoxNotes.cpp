// The error box notes of the Windows shell's test builds, read from the message box's own
// controls as the system activates it.
#include "ErrorBoxNotes.h"

#include "Utf16.h"
#include "WindowSystemDecorator.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <utility>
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

// Notes each dialog box of this thread once, as it is first activated. A hook procedure has no
// place of its own for state: the last box noted is kept here.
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

// Watches the boxes of the thread that makes it, the one whose loop shows them, while it lives.
class TErrorBoxNotes final : public TWindowSystemDecorator {
public:
    explicit TErrorBoxNotes(std::unique_ptr<TWindowSystem> inner)
        : TWindowSystemDecorator(std::move(inner)),
          m_hook(SetWindowsHookExW(WH_CBT, &NoteBoxes, nullptr, GetCurrentThreadId())) {
        // Lines end in a bare line feed, as the tests read them.
        _setmode(_fileno(stdout), _O_BINARY);
    }
    ~TErrorBoxNotes() override {
        if (m_hook)
            UnhookWindowsHookEx(m_hook);
    }
    TErrorBoxNotes(const TErrorBoxNotes&) = delete;
    TErrorBoxNotes& operator=(const TErrorBoxNotes&) = delete;

private:
    HHOOK m_hook;
};

} // namespace

std::unique_ptr<TWindowSystem> WithErrorBoxNotes(std::unique_ptr<TWindowSystem> shells) {
    return std::make_unique<TErrorBoxNotes>(std::move(shells));
}
