#include "StartUp.h"

#include "PixelScale.h"

int MainWindowShowCommand(int requested) {
    constexpr int showNormal = 1;
    constexpr int showMaximized = 3;
    constexpr int showMinNoActive = 7;
    return requested == showMaximized || requested == showMinNoActive ? requested : showNormal;
}

std::int64_t PixelScaleForDpi(int dpi) {
    constexpr double designDpi = 96;
    return WholePixelScale(dpi / designDpi);
}
