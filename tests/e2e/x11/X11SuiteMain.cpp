// The behaviour suite's driver for the Qt shell on X11 (xcb).
#include "X11Driver.h"

std::unique_ptr<TToyDriver> MakeDriver() {
    return std::make_unique<TX11Driver>();
}
