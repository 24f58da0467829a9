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

TEST(ErrorReportText, TitleIsTheFileNameCutAtItsFirstFullStop) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/usr/local/bin/tanktoy", "tanktoy"},
        {"./TankToy", "Tanktoy"},
        {"build/TANKTOY.EXE", "Tanktoy"},
        {"my.tank.toy", "my"}, // everything after an earlier full stop goes too
        {"tanktoy", "tanktoy"},
        {"/opt/x/.hidden", ""},
        {"Ztoy-2", "Ztoy-2"},
        {"Z:\\games\\TankToy.exe", "Tanktoy"},     // a Windows path
        {"Z:\\games/tools\\Tank.Toy.exe", "Tank"}, // either separator, the last one counts
        {"C:\\.hidden", ""},
        {"/usr/games/\u00dcBERTANK\u00c4", "\u00dcbertank\u00c4"}, // only ASCII letters are lowered
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleFromExeName(c.path), c.title) << "path: " << c.path;
}
