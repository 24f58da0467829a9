#include "StartUp.h"
#include "Utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(StartUp, OnlyMaximisedAndMinimisedWithoutActivationAreTakenFromTheStarter) {
    const struct {
        int requested, shown;
    } cases[] = {
        {0, 1}, {1, 1}, {2, 1}, {3, 3}, {4, 1}, {5, 1}, {6, 1}, {7, 7}, {8, 1}, {10, 1}, {11, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainWindowShowCommand(c.requested), c.shown) << "requested " << c.requested;
}

// The rule over ratios is the layer's, and its tests'; here, that the screen's resolution is
// taken as a ratio to 96 dots per inch.
TEST(StartUp, PixelsScaleByTheResolutionOver96Dpi) {
    EXPECT_EQ(PixelScaleForDpi(191), 1);
    EXPECT_EQ(PixelScaleForDpi(192), 2);
}

TEST(Utf16, TextSurvivesTheWayToTheWindowsApiAndBack) {
    for (const std::string text : {"", "Form1", "Tanktoy-refusing", "caf\xc3\xa9 \xe2\x9c\x93"})
        EXPECT_EQ(Utf8FromUtf16(Utf16FromUtf8(text)), text);
    EXPECT_EQ(Utf16FromUtf8("caf\xc3\xa9"), L"caf\u00e9");
}

} // namespace
