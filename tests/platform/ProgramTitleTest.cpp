#include "ProgramTitle.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramTitle, IsTheFileNameCutAtItsFirstFullStop) {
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

TEST(ProgramTitle, ComesFromTheNameStartedUnderOrTanktoyWhereThereIsNone) {
    const char* named[] = {"/usr/games/TankToy.bin", "--some-option", nullptr};
    const char* unnamed[] = {nullptr};
    const struct {
        int argc;
        const char* const* argv;
        const char* title;
    } cases[] = {
        {2, named, "Tanktoy"},
        {1, unnamed, "tanktoy"}, // argv[0] may be a null pointer
        {0, unnamed, "tanktoy"},
        {0, nullptr, "tanktoy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleFromArguments(c.argc, c.argv), c.title) << "argc " << c.argc;
}

} // namespace
