#include "VirtualKeyFromQt.h"

#include "VirtualKeys.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace {

// A run of consecutive Qt keys whose Windows codes are consecutive too; most runs are one key.
struct KeyRange {
    int first;
    int last;
    Word firstCode;

    constexpr KeyRange(int key, Word code) : first{key}, last{key}, firstCode{code} {}
    constexpr KeyRange(int firstKey, int lastKey, Word code)
        : first{firstKey}, last{lastKey}, firstCode{code} {}

    constexpr bool Contains(int key) const { return first <= key && key <= last; }
    constexpr Word CodeOf(int key) const { return static_cast<Word>(firstCode + (key - first)); }
};

// Keys that mean something else when they come from the numeric keypad.
constexpr KeyRange kKeypadKeys[] = {
    {Qt::Key_0, Qt::Key_9, VK_NUMPAD0},
    {Qt::Key_Asterisk, VK_MULTIPLY},
    {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},
    {Qt::Key_Comma, VK_DECIMAL}, // the decimal key of layouts that write a decimal comma
    {Qt::Key_Slash, VK_DIVIDE},
};

// Every other key, keypad or not: with Num Lock off the keypad sends the editing keys (Key_Left,
// Key_Home, ...) plus the keypad flag, and Windows gives those the editing keys' codes.
constexpr KeyRange kKeys[] = {
    {Qt::Key_A, Qt::Key_Z, 'A'},
    {Qt::Key_0, Qt::Key_9, '0'},
    {Qt::Key_F1, Qt::Key_F24, VK_F1},
    {Qt::Key_Space, VK_SPACE},

    // Windows names the physical key, so the shifted symbols of the US digit row give the digit.
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},

    // US punctuation keys, unshifted and shifted.
    {Qt::Key_Semicolon, VK_OEM_1},
    {Qt::Key_Colon, VK_OEM_1},
    {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3},
    {Qt::Key_AsciiTilde, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4},
    {Qt::Key_Backslash, VK_OEM_5},
    {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6},
    {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},

    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB}, // Shift+Tab
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN}, // the keypad's Enter
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_SysReq, VK_SNAPSHOT}, // Alt+Print
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_End, VK_END},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_Clear, VK_CLEAR}, // keypad 5 with Num Lock off
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},

    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_Meta, VK_LWIN},
    {Qt::Key_Super_L, VK_LWIN},
    {Qt::Key_Super_R, VK_RWIN},
    {Qt::Key_Menu, VK_APPS},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},

    {Qt::Key_VolumeMute, VK_VOLUME_MUTE},
    {Qt::Key_VolumeDown, VK_VOLUME_DOWN},
    {Qt::Key_VolumeUp, VK_VOLUME_UP},
    {Qt::Key_MediaNext, VK_MEDIA_NEXT_TRACK},
    {Qt::Key_MediaPrevious, VK_MEDIA_PREV_TRACK},
    {Qt::Key_MediaStop, VK_MEDIA_STOP},
    {Qt::Key_MediaPlay, VK_MEDIA_PLAY_PAUSE},
    {Qt::Key_MediaPause, VK_MEDIA_PLAY_PAUSE}, // Windows has one key for play and pause
    {Qt::Key_MediaTogglePlayPause, VK_MEDIA_PLAY_PAUSE},
};

// A key listed twice would silently take the first entry's code.
constexpr bool HasNoOverlaps(std::span<const KeyRange> table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].first > table[i].last)
            return false;
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (table[i].first <= table[j].last && table[j].first <= table[i].last)
                return false;
    }
    return true;
}
static_assert(HasNoOverlaps(kKeypadKeys));
static_assert(HasNoOverlaps(kKeys));

std::optional<Word> Lookup(std::span<const KeyRange> table, int qtKey) {
    const auto range =
        std::ranges::find_if(table, [qtKey](const KeyRange& r) { return r.Contains(qtKey); });
    if (range == table.end())
        return std::nullopt;
    return range->CodeOf(qtKey);
}

} // namespace

std::optional<Word> VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const auto code = Lookup(kKeypadKeys, qtKey))
            return code;
    }
    return Lookup(kKeys, qtKey);
}

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers) {
    return KeyShiftState(modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::AltModifier),
                         modifiers.testFlag(Qt::ControlModifier));
}

Word VirtualKeyOf(const QKeyEvent& event) {
    // Not the event's native key: on X11 that is the keysym, not a Windows code.
    return VirtualKeyFromQt(event.key(), event.modifiers()).value_or(VK_NO_WINDOWS_CODE);
}
