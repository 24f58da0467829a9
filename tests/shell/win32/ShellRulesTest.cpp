#include "ScrollRules.h"
#include "StartUp.h"
#include "Utf16.h"

#include <gtest/gtest.h>

namespace {

// The toy's panel reaches 48 + 521 to the right and 24 + 361 down; a bar takes 17 pixels.
constexpr std::int64_t kRight = 569;
constexpr std::int64_t kBottom = 385;
constexpr std::int64_t kBar = 17;

TEST(ScrollBars, ShowOnlyWhereTheClientAreaIsSmallerThanThePanelAllowingForTheOtherBar) {
    const struct {
        std::int64_t width, height;
        TScrollBarsNeeded needed;
    } cases[] = {
        {688, 453, {false, false}}, // the design size
        {kRight, kBottom, {false, false}},
        {kRight - 1, kBottom + 100, {true, false}},
        {kRight + 100, kBottom - 1, {false, true}},
        {kRight - 1, kBottom - 1, {true, true}},
        // The horizontal bar takes the height that the panel needed.
        {kRight - 1, kBottom + kBar - 1, {true, true}},
        {kRight - 1, kBottom + kBar, {true, false}},
        // The vertical bar takes the width that the panel needed.
        {kRight + kBar - 1, kBottom - 1, {true, true}},
        {kRight + kBar, kBottom - 1, {false, true}},
        {0, 0, {true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrollBarsFor(c.width, c.height, kRight, kBottom, kBar, kBar), c.needed)
            << c.width << " x " << c.height;
}

TEST(StartUp, OnlyMaximisedAndMinimisedWithoutActivationAreTakenFromTheStarter) {
    const struct {
        int requested, shown;
    } cases[] = {
        {0, 1}, {1, 1}, {2, 1}, {3, 3}, {4, 1}, {5, 1}, {6, 1}, {7, 7}, {8, 1}, {10, 1}, {11, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainWindowShowCommand(c.requested), c.shown) << "requested " << c.requested;
}

TEST(StartUp, PixelsScaleByWholeMultiplesOf96Dpi) {
    const struct {
        int dpi;
        std::int64_t scale;
    } cases[] = {{0, 1}, {72, 1}, {96, 1}, {144, 1}, {191, 1}, {192, 2}, {288, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(PixelScaleForDpi(c.dpi), c.scale) << c.dpi << " dpi";
}

TEST(Utf16, TextSurvivesTheWayToTheWindowsApiAndBack) {
    for (const std::string text : {"", "Form1", "Tanktoy-refusing", "caf\xc3\xa9 \xe2\x9c\x93"})
        EXPECT_EQ(Utf8FromUtf16(Utf16FromUtf8(text)), text);
    EXPECT_EQ(Utf16FromUtf8("caf\xc3\xa9"), L"caf\u00e9");
}

} // namespace
