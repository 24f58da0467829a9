/*
 * Checks how two strings, a physical key's code and the key value it gives, turn into a Windows
 * virtual-key code. One table holds pairs with a known result, the other holds codes that must
 * yield VK_NO_WINDOWS_CODE. In the pairs the code settles the result, except on the number pad,
 * where the key value chooses between typing and navigation.
 */
#include "VirtualKeyFromCode.h"

#include "VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualKeyFromCode, EachPhysicalKeyGetsItsWindowsCode) {
    const struct {
        const char* code;
        // Tells rows with the same code apart: Numpad4 gives VK_NUMPAD0 + 4 with "4" but VK_LEFT
        // with "ArrowLeft".
        const char* key;
        Word virtualKey;
    } cases[] = {
        {"ArrowLeft", "ArrowLeft", VK_LEFT},
        {"ArrowUp", "ArrowUp", VK_UP},
        {"ArrowRight", "ArrowRight", VK_RIGHT},
        {"ArrowDown", "ArrowDown", VK_DOWN},
        {"Space", " ", VK_SPACE},
        // The physical key counts, not what the layout types on it.
        {"KeyA", "q", 'A'},
        {"KeyZ", "Z", 'Z'},
        {"Digit0", ")", '0'},
        {"Digit9", "9", '9'},
        {"F1", "F1", VK_F1},
        {"F12", "F12", VK_F1 + 11},
        {"F24", "F24", VK_F1 + 23},
        {"ShiftLeft", "Shift", VK_SHIFT},
        {"ShiftRight", "Shift", VK_SHIFT},
        {"ControlRight", "Control", VK_CONTROL},
        {"AltLeft", "Alt", VK_MENU},
        {"AltRight", "AltGraph", VK_MENU},
        {"Enter", "Enter", VK_RETURN},
        {"NumpadEnter", "Enter", VK_RETURN},
        {"Tab", "Tab", VK_TAB},
        {"Escape", "Escape", VK_ESCAPE},
        {"PageUp", "PageUp", VK_PRIOR},
        {"PageDown", "PageDown", VK_NEXT},
        {"Home", "Home", VK_HOME},
        {"End", "End", VK_END},
        {"MetaLeft", "Meta", VK_LWIN},
        {"ContextMenu", "ContextMenu", VK_APPS},
        {"Semicolon", ";", VK_OEM_1},
        {"Quote", "'", VK_OEM_7},
        {"Backquote", "`", VK_OEM_3},
        {"Backslash", "\\", VK_OEM_5},
        {"NumpadAdd", "+", VK_ADD},
        // The number pad types with Num Lock on and is the navigation keys with it off.
        {"Numpad4", "4", VK_NUMPAD0 + 4},
        {"Numpad4", "ArrowLeft", VK_LEFT},
        {"Numpad8", "ArrowUp", VK_UP},
        {"Numpad2", "ArrowDown", VK_DOWN},
        {"Numpad6", "ArrowRight", VK_RIGHT},
        {"Numpad0", "0", VK_NUMPAD0},
        {"Numpad0", "Insert", VK_INSERT},
        {"Numpad5", "Clear", VK_CLEAR},
        {"Numpad9", "PageUp", VK_PRIOR},
        {"NumpadDecimal", ".", VK_DECIMAL},
        {"NumpadDecimal", "Delete", VK_DELETE},
        {"AudioVolumeMute", "AudioVolumeMute", VK_VOLUME_MUTE},
        {"VolumeDown", "AudioVolumeDown", VK_VOLUME_DOWN},
        {"MediaPlayPause", "MediaPlayPause", VK_MEDIA_PLAY_PAUSE},
    };
    // Both strings go into the message, since a number pad code alone does not name one row.
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyFromCode(c.code, c.key), c.virtualKey) << c.code << " " << c.key;
}

TEST(VirtualKeyFromCode, AKeyWindowsHasNoCodeForGetsNoneOfWindowsCodes) {
    // Near misses show that the whole code must match: F0 and F25 lie just outside F1 to F24, F01
    // has a leading zero, Digit10 one digit too many, Keya the wrong case and the last entry a
    // trailing blank. Matching by prefix or parsing the number loosely would let some of them
    // through.
    for (const char* code :
         {"", "Unidentified", "Lang1", "IntlRo", "Fn", "F0", "F25", "F01", "Keya", "KeyAB", "Key",
          "Digit", "Digit10", "Numpad10", "Numpad", "arrowleft", "Space "})
        EXPECT_EQ(VirtualKeyFromCode(code, "x"), VK_NO_WINDOWS_CODE) << '"' << code << '"';
}

} // namespace
