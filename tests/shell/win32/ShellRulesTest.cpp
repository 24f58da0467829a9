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
