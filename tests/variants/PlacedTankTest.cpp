#include "PlacedTank.h"

#include "HeadlessWindowSystem.h"
#include "TProgram.h"
#include "ToyForms.h"
#include "Unit1.h"
#include "VirtualKeys.h"
#include "Wrapping.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr Integer kMost = std::numeric_limits<Integer>::max();
constexpr Integer kLeast = std::numeric_limits<Integer>::min();

TEST(PlacedTank, TheTankStandsAtTheGivenPlaceWhenTheLoopStarts) {
    for (const auto& [left, top] : {std::pair{104, 48}, {-30, 900}, {kMost, kLeast}}) {
        SCOPED_TRACE(testing::Message() << left << ", " << top);
        auto headless = std::make_unique<THeadlessWindowSystem>();
        THeadlessWindowSystem& shown = *headless;
        TProgram program(std::make_unique<TPlacedTank>(std::move(headless), left, top), "tanktoy");
        ASSERT_EQ(program.Run(CreateToyForms), 0);

        EXPECT_EQ(shown.ShownForm(), Form1);
        EXPECT_EQ(Form1->gt1->Left(), left);
        EXPECT_EQ(Form1->gt1->Top(), top);
        // FormCreate ran first, and the place is the tank's own: the next key starts from it.
        EXPECT_TRUE(Form1->gt1->Visible());
        Word key = VK_DOWN;
        Form1->FormKeyDown(Form1, key, {});
        EXPECT_EQ(Form1->gt1->Top(), WrapAdd(top, 4));
        EXPECT_EQ(Form1->gt1->Left(), left);
    }
}

TEST(PlacedTank, ThePlaceIsTwo32BitIntegersAndNothingElse) {
    const struct {
        std::vector<const char*> arguments;
        std::optional<std::pair<Integer, Integer>> place;
    } cases[] = {
        {{"tanktoy-far-places", "12", "-40"}, std::pair{12, -40}},
        {{"tanktoy-far-places", "2147483647", "-2147483648"}, std::pair{kMost, kLeast}},
        {{"tanktoy-far-places", "0", "0"}, std::pair{0, 0}},
        {{"tanktoy-far-places", "2147483648", "0"}, std::nullopt},
        {{"tanktoy-far-places", "0", "-2147483649"}, std::nullopt},
        {{"tanktoy-far-places", "12x", "0"}, std::nullopt},
        {{"tanktoy-far-places", " 12", "0"}, std::nullopt},
        {{"tanktoy-far-places", "0", ""}, std::nullopt},
        {{"tanktoy-far-places", "1.5", "2"}, std::nullopt},
        {{"tanktoy-far-places", "12"}, std::nullopt},
        {{"tanktoy-far-places", "1", "2", "3"}, std::nullopt},
        {{"tanktoy-far-places"}, std::nullopt},
    };
    for (const auto& c : cases) {
        testing::Message arguments;
        for (const char* argument : c.arguments)
            arguments << " '" << argument << "'";
        EXPECT_EQ(PlaceFromArguments(static_cast<int>(c.arguments.size()), c.arguments.data()),
                  c.place)
            << arguments;
    }
}

} // namespace
