// What title bars and task bars show for the toy's window on X11: the application's icon.
#include "AppIcon.h"
#include "BehaviourTest.h"
#include "X11Driver.h"

#include <cstddef>

namespace {

class Icon : public TToyTest {
protected:
    // This suite's MakeDriver (X11SuiteMain.cpp) makes a TX11Driver.
    const TX11Driver& X11() { return static_cast<TX11Driver&>(Driver()); }
};

TEST_F(Icon, TheWindowCarriesTheApplicationsIconAsThePicturesDrawIt) {
    constexpr int size = 192;
    const std::vector<unsigned long> icons = X11().WindowIcons();
    ASSERT_FALSE(icons.empty()) << "expected the window to carry an icon (_NET_WM_ICON)";
    // Icon after icon: its width and height, then as many pixels.
    std::size_t at = 0;
    std::string sizes;
    while (at + 2 <= icons.size() && !(icons[at] == size && icons[at + 1] == size)) {
        sizes += " " + std::to_string(icons[at]) + " x " + std::to_string(icons[at + 1]);
        at += 2 + icons[at] * icons[at + 1];
    }
    ASSERT_LE(at + 2 + static_cast<std::size_t>(size) * size, icons.size())
        << "expected an icon of " << size << " x " << size << "; saw" << sizes;
    const TPixels drawn = DrawAppIcon(size);
    int differing = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const TRgb colour = drawn.At(x, y);
            const unsigned long argb = colour.Word();
            // Xlib hands each 32-bit item over as a long, sign and all.
            const unsigned long shown =
                icons[at + 2 + static_cast<std::size_t>(y * size + x)] & 0xffffffffUL;
            differing += shown != argb;
        }
    EXPECT_EQ(differing, 0) << "pixels of the icon other than the pictures' application icon's";
}

} // namespace
