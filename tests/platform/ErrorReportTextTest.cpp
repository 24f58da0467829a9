#include "ErrorReportText.h"

#include <gtest/gtest.h>

TEST(ErrorReportText, FullStopFollowsTheLastCharacter) {
    const struct {
        const char* text;
        const char* report;
    } cases[] = {
        {"Not enough timers available", "Not enough timers available."},
        {"ends in a digit 7", "ends in a digit 7."},
        {"already a sentence.", "already a sentence."},
        {"Stop!", "Stop!"},
        {"(aside)", "(aside)"},
        {"trailing blank ", "trailing blank "},
        {"a comma,", "a comma,"},
        {"a dash-", "a dash-"},
        {"a slash/", "a slash/."}, // '/' sorts just after '.'
        {"", ""},
        {"caf\xc3\xa9", "caf\xc3\xa9."}, // bytes above 127 sort after '.'
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFullStop(c.text), c.report) << "text: '" << c.text << "'";
}
