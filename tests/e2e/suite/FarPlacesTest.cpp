// The tank and the shot driven across the 32-bit limits, far off the panel, in a real window:
// the test build of the program starts its tank where it is told.
#include "BehaviourTest.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

struct TFarPlace {
    const char* Name;
    std::int32_t Left;
    std::int32_t Top;
    // The arrow key that drives the tank across the nearby limit.
    TKey Across;
    TKey Back;
};

void PrintTo(const TFarPlace& place, std::ostream* out) {
    *out << place.Name << " (" << place.Left << ',' << place.Top << ')';
}

// 40 pixels short of a limit, in a row or column that crosses the panel: a shot fired across it
// passes the limit within a few steps, and 20 key-downs take the tank 80 pixels on.
const TFarPlace kFarPlaces[] = {
    {"NearTheHighestLeft", kMost - 40, 100, TKey::Right, TKey::Left},
    {"NearTheLowestLeft", kLeast + 40, 100, TKey::Left, TKey::Right},
    {"NearTheHighestTop", 200, kMost - 40, TKey::Down, TKey::Up},
    {"NearTheLowestTop", 200, kLeast + 40, TKey::Up, TKey::Down},
};

class FarPlaces : public TBehaviourTest, public testing::WithParamInterface<TFarPlace> {
protected:
    // Whatever the keys did, once the program has handled them and painted its panel afresh,
    // nothing is drawn on it.
    void ExpectNothingDrawnAfter(const std::vector<TKey>& keys, const char* what) {
        Tap(keys);
        ASSERT_TRUE(Settled()) << what;
        const auto panel = Panel();
        ASSERT_TRUE(panel) << what;
        EXPECT_TRUE(Verdict(kit::Blank(*panel))) << what;
    }
};

TEST_P(FarPlaces, TheTankAndItsShotsCrossTheLimitsWithNothingDrawnAndNoFault) {
    const TFarPlace& place = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        Start({.Program = SuiteSetting("far-places"),
               .Arguments = {std::to_string(place.Left), std::to_string(place.Top)},
               .CopyNamed = {}}));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({}, "at the start"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({TKey::Up, TKey::Space}, "fired up"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({TKey::Right, TKey::Space}, "fired right"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({TKey::Down, TKey::Space}, "fired down"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({TKey::Left, TKey::Space}, "fired left"));

    std::vector<TKey> across(20, place.Across);
    across.push_back(TKey::Space);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter(across, "driven across the limit, fired on"));
    std::vector<TKey> back(20, place.Back);
    back.push_back(TKey::Space);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter(back, "driven back, fired back"));

    // No fault on the way: the program closes as usual, with nothing on stderr, where a
    // sanitizer would report.
    ASSERT_TRUE(Verdict(Driver().Close()));
    const auto exit =
        WaitForExit("its window was closed (Alt+F4, or the title bar's close button)");
    ASSERT_TRUE(exit);
    EXPECT_TRUE(exit->Succeeded()) << Process().Describe();
    EXPECT_EQ(Process().Errors(), "") << "expected nothing on stderr";
}

INSTANTIATE_TEST_SUITE_P(Limits, FarPlaces, testing::ValuesIn(kFarPlaces),
                         [](const testing::TestParamInfo<TFarPlace>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
