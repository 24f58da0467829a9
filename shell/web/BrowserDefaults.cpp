#include "BrowserDefaults.h"

#include "VirtualKeys.h"

bool CancelsBrowserDefault(Word key, bool ctrl, bool alt, bool meta) {
    if (ctrl || alt || meta)
        return false;
    switch (key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        return true;
    default:
        return false;
    }
}
