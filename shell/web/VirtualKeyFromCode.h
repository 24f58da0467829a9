#pragma once

#include "Types.h"

#include <string_view>

// The Windows virtual-key code of a browser key event, from its KeyboardEvent.code (the physical
// key, named as on a US layout) and, for the number pad, its KeyboardEvent.key: with Num Lock off
// the pad's keys are the navigation keys, as on Windows. VK_NO_WINDOWS_CODE where there is none.
Word VirtualKeyFromCode(std::string_view code, std::string_view key);

// Whether the page cancels the browser's default for a key-down: only for the keys the browser
// would use to scroll, and only when no modifier makes it one of the browser's own shortcuts
// (Alt+Left goes back, Ctrl+Page Down to the next tab). Tab keeps moving the focus: the toy
// still gets its key-down, and the keyboard can reach the page's links and come back.
bool CancelsBrowserDefault(Word key, bool ctrl, bool alt, bool meta);
