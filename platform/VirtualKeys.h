#pragma once

#include "Types.h"

// Virtual-key codes, numbered as the Windows API numbers keys. Letters and digits are their
// upper-case ASCII codes ('A' is 65, '0' is 48).
inline constexpr Word VK_BACK = 8;
inline constexpr Word VK_TAB = 9;
inline constexpr Word VK_CLEAR = 12;
inline constexpr Word VK_RETURN = 13;
inline constexpr Word VK_SHIFT = 16;
inline constexpr Word VK_CONTROL = 17;
inline constexpr Word VK_MENU = 18; // Alt
inline constexpr Word VK_PAUSE = 19;
inline constexpr Word VK_CAPITAL = 20;
inline constexpr Word VK_ESCAPE = 27;
inline constexpr Word VK_SPACE = 32;
inline constexpr Word VK_PRIOR = 33; // Page Up
inline constexpr Word VK_NEXT = 34;  // Page Down
inline constexpr Word VK_END = 35;
inline constexpr Word VK_HOME = 36;
inline constexpr Word VK_LEFT = 37;
inline constexpr Word VK_UP = 38;
inline constexpr Word VK_RIGHT = 39;
inline constexpr Word VK_DOWN = 40;
inline constexpr Word VK_SNAPSHOT = 44; // Print Screen
inline constexpr Word VK_INSERT = 45;
inline constexpr Word VK_DELETE = 46;
inline constexpr Word VK_LWIN = 91;
inline constexpr Word VK_RWIN = 92;
inline constexpr Word VK_APPS = 93; // the menu key
inline constexpr Word VK_NUMPAD0 = 96;
inline constexpr Word VK_MULTIPLY = 106;
inline constexpr Word VK_ADD = 107;
inline constexpr Word VK_SUBTRACT = 109;
inline constexpr Word VK_DECIMAL = 110;
inline constexpr Word VK_DIVIDE = 111;
inline constexpr Word VK_F1 = 112; // F1 to F24 follow in order
inline constexpr Word VK_NUMLOCK = 144;
inline constexpr Word VK_SCROLL = 145;
inline constexpr Word VK_VOLUME_MUTE = 173;
inline constexpr Word VK_VOLUME_DOWN = 174;
inline constexpr Word VK_VOLUME_UP = 175;
inline constexpr Word VK_MEDIA_NEXT_TRACK = 176;
inline constexpr Word VK_MEDIA_PREV_TRACK = 177;
inline constexpr Word VK_MEDIA_STOP = 178;
inline constexpr Word VK_MEDIA_PLAY_PAUSE = 179;
inline constexpr Word VK_OEM_1 = 186;      // ;:
inline constexpr Word VK_OEM_PLUS = 187;   // =+
inline constexpr Word VK_OEM_COMMA = 188;  // ,<
inline constexpr Word VK_OEM_MINUS = 189;  // -_
inline constexpr Word VK_OEM_PERIOD = 190; // .>
inline constexpr Word VK_OEM_2 = 191;      // /?
inline constexpr Word VK_OEM_3 = 192;      // `~
inline constexpr Word VK_OEM_4 = 219;      // [{
inline constexpr Word VK_OEM_5 = 220;      // backslash |
inline constexpr Word VK_OEM_6 = 221;      // ]}
inline constexpr Word VK_OEM_7 = 222;      // '"

// The code a key-down is delivered with when the platform's key has no Windows code: every
// key-down reaches the form, and no Windows key has this code.
inline constexpr Word VK_NO_WINDOWS_CODE = 0xFF;
