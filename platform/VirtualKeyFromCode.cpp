#include "VirtualKeyFromCode.h"

#include "VirtualKeys.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <utility>

namespace {

using namespace std::string_view_literals;

// The keys whose code names them whole; letters, digits, F-keys and the number pad follow rules.
constexpr std::pair<std::string_view, Word> NamedKeys[] = {
    {"Backspace"sv, VK_BACK},
    {"Tab"sv, VK_TAB},
    {"Enter"sv, VK_RETURN},
    {"NumpadEnter"sv, VK_RETURN},
    {"ShiftLeft"sv, VK_SHIFT},
    {"ShiftRight"sv, VK_SHIFT},
    {"ControlLeft"sv, VK_CONTROL},
    {"ControlRight"sv, VK_CONTROL},
    {"AltLeft"sv, VK_MENU},
    {"AltRight"sv, VK_MENU},
    {"Pause"sv, VK_PAUSE},
    {"CapsLock"sv, VK_CAPITAL},
    {"Escape"sv, VK_ESCAPE},
    {"Space"sv, VK_SPACE},
    {"PageUp"sv, VK_PRIOR},
    {"PageDown"sv, VK_NEXT},
    {"End"sv, VK_END},
    {"Home"sv, VK_HOME},
    {"ArrowLeft"sv, VK_LEFT},
    {"ArrowUp"sv, VK_UP},
    {"ArrowRight"sv, VK_RIGHT},
    {"ArrowDown"sv, VK_DOWN},
    {"PrintScreen"sv, VK_SNAPSHOT},
    {"Insert"sv, VK_INSERT},
    {"Delete"sv, VK_DELETE},
    {"MetaLeft"sv, VK_LWIN},
    {"MetaRight"sv, VK_RWIN},
    {"OSLeft"sv, VK_LWIN},
    {"OSRight"sv, VK_RWIN},
    {"ContextMenu"sv, VK_APPS},
    {"NumpadMultiply"sv, VK_MULTIPLY},
    {"NumpadAdd"sv, VK_ADD},
    {"NumpadSubtract"sv, VK_SUBTRACT},
    {"NumpadDivide"sv, VK_DIVIDE},
    {"NumLock"sv, VK_NUMLOCK},
    {"ScrollLock"sv, VK_SCROLL},
    {"AudioVolumeMute"sv, VK_VOLUME_MUTE},
    {"AudioVolumeDown"sv, VK_VOLUME_DOWN},
    {"AudioVolumeUp"sv, VK_VOLUME_UP},
    // The names browsers gave the volume keys before the UI Events settled theirs.
    {"VolumeMute"sv, VK_VOLUME_MUTE},
    {"VolumeDown"sv, VK_VOLUME_DOWN},
    {"VolumeUp"sv, VK_VOLUME_UP},
    {"MediaTrackNext"sv, VK_MEDIA_NEXT_TRACK},
    {"MediaTrackPrevious"sv, VK_MEDIA_PREV_TRACK},
    {"MediaStop"sv, VK_MEDIA_STOP},
    {"MediaPlayPause"sv, VK_MEDIA_PLAY_PAUSE},
    {"Semicolon"sv, VK_OEM_1},
    {"Equal"sv, VK_OEM_PLUS},
    {"Comma"sv, VK_OEM_COMMA},
    {"Minus"sv, VK_OEM_MINUS},
    {"Period"sv, VK_OEM_PERIOD},
    {"Slash"sv, VK_OEM_2},
    {"Backquote"sv, VK_OEM_3},
    {"BracketLeft"sv, VK_OEM_4},
    {"Backslash"sv, VK_OEM_5},
    {"BracketRight"sv, VK_OEM_6},
    {"Quote"sv, VK_OEM_7},
};

// The pad's digit keys and its decimal key: with Num Lock on they type, with it off they are the
// navigation keys printed below the digits.
struct TPadKey {
    Word Typing;
    Word Navigating;
};
constexpr std::array<TPadKey, 10> PadDigits{{
    {VK_NUMPAD0, VK_INSERT},
    {VK_NUMPAD0 + 1, VK_END},
    {VK_NUMPAD0 + 2, VK_DOWN},
    {VK_NUMPAD0 + 3, VK_NEXT},
    {VK_NUMPAD0 + 4, VK_LEFT},
    {VK_NUMPAD0 + 5, VK_CLEAR},
    {VK_NUMPAD0 + 6, VK_RIGHT},
    {VK_NUMPAD0 + 7, VK_HOME},
    {VK_NUMPAD0 + 8, VK_UP},
    {VK_NUMPAD0 + 9, VK_PRIOR},
}};

// The pad key types when its key value is one printable character: a digit, or the decimal sign.
bool PadKeyTypes(std::string_view key) {
    return key.size() == 1;
}

// The number after a prefix, when the code is the prefix and a number from first to last written
// without leading zeros; -1 when it is not.
int NumberAfter(std::string_view code, std::string_view prefix, int first, int last) {
    if (!code.starts_with(prefix))
        return -1;
    const std::string_view digits = code.substr(prefix.size());
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0'))
        return -1;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        return -1;
    return number >= first && number <= last ? number : -1;
}

} // namespace

Word VirtualKeyFromCode(std::string_view code, std::string_view key) {
    for (const auto& [name, virtualKey] : NamedKeys)
        if (name == code)
            return virtualKey;
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<Word>(code[3]);
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return static_cast<Word>(code[5]);
    if (const int function = NumberAfter(code, "F", 1, 24); function > 0)
        return static_cast<Word>(VK_F1 + function - 1);
    if (code == "NumpadDecimal")
        return PadKeyTypes(key) ? VK_DECIMAL : VK_DELETE;
    if (const int digit = NumberAfter(code, "Numpad", 0, 9); digit >= 0) {
        const TPadKey& pad = PadDigits[static_cast<std::size_t>(digit)];
        return PadKeyTypes(key) ? pad.Typing : pad.Navigating;
    }
    return VK_NO_WINDOWS_CODE;
}
