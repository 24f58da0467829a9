#pragma once

#include "Types.h"

#include <string_view>

// The Windows virtual-key code of a physical key, by the name the W3C's UI Events give it (as
// KeyboardEvent.code does: the key's place named as on a US layout) and, for the number pad, what
// it means now (KeyboardEvent.key): with Num Lock off the pad's keys are the navigation keys, as
// on Windows. VK_NO_WINDOWS_CODE where there is none. Every shell's key table gives the codes
// this one gives, which its tests check against it.
Word VirtualKeyFromCode(std::string_view code, std::string_view key);
