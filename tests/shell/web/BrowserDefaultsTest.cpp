#include "BrowserDefaults.h"

#include "VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowserDefaults, OnlyScrollingKeysLoseTheBrowsersDefault) {
    for (const Word key :
         {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_SPACE, VK_PRIOR, VK_NEXT, VK_HOME, VK_END}) {
        EXPECT_TRUE(CancelsBrowserDefault(key, false, false, false)) << key;
        // With a modifier the key is the browser's shortcut (Alt+Left goes back).
        EXPECT_FALSE(CancelsBrowserDefault(key, true, false, false)) << key;
        EXPECT_FALSE(CancelsBrowserDefault(key, false, true, false)) << key;
        EXPECT_FALSE(CancelsBrowserDefault(key, false, false, true)) << key;
    }
    // Tab keeps moving the focus, so that the keyboard can leave the toy for the page's links.
    for (const Word key : {Word{'A'}, VK_TAB, VK_RETURN, VK_ESCAPE, Word{VK_F1 + 4}, VK_BACK,
                           VK_DELETE, VK_MENU, VK_NO_WINDOWS_CODE})
        EXPECT_FALSE(CancelsBrowserDefault(key, false, false, false)) << key;
}

} // namespace
