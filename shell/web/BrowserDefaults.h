#pragma once

#include "Types.h"

// Whether the page cancels the browser's default for a key-down: only for the keys the browser
// would use to scroll, and only when no modifier makes it one of the browser's own shortcuts
// (Alt+Left goes back, Ctrl+Page Down to the next tab). Tab keeps moving the focus: the toy
// still gets its key-down, and the keyboard can reach the page's links and come back.
bool CancelsBrowserDefault(Word key, bool ctrl, bool alt, bool meta);
