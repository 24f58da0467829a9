#include "AppIcon.h"

#include <algorithm>

namespace {

constexpr TRgb kButtonFace = TRgb::Of(TANKTOY_BUTTON_FACE);
constexpr TRgb kFrame{0x40, 0x40, 0x40};
constexpr TRgb kCaption{0x2a, 0x5d, 0xb0};
constexpr TRgb kClient{0xff, 0xff, 0xff};
constexpr TRgb kCaptionButton{0xd8, 0xd8, 0xd8};

void Fill(TPixels& picture, int left, int top, int right, int bottom, TRgb colour) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            picture.Set(x, y, colour);
}

} // namespace

TPixels DrawAppIcon(int size) {
    TPixels picture(size, size, kButtonFace);
    // Everything in sixteenths of the icon, so that each size shows the same window.
    const auto at = [size](int sixteenths) { return size * sixteenths / 16; };
    const int border = std::max(1, size / 48);
    const int left = at(2);
    const int top = at(3);
    const int right = size - at(2);
    const int bottom = size - at(3);
    const int captionBottom = top + border + at(2);
    Fill(picture, left, top, right, bottom, kFrame);
    Fill(picture, left + border, top + border, right - border, captionBottom, kCaption);
    Fill(picture, left + border, captionBottom, right - border, bottom - border, kClient);
    // Three caption buttons at the caption's right end.
    const int button = at(2) - 2 * border;
    for (int i = 1; i <= 3; ++i) {
        const int buttonRight = right - border - i * (button + border);
        Fill(picture, buttonRight, top + 2 * border, buttonRight + button,
             top + 2 * border + button, kCaptionButton);
    }
    return picture;
}
