// The tank and the shot driven across the 32-bit limits, far off the panel, in a real window:
// the test build of the program starts its tank where it is told.
#include "DesktopTest.h"
#include "PanelView.h"

#include <X11/keysym.h>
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
    TKeySym Across;
    TKeySym Back;
};

void PrintTo(const TFarPlace& place, std::ostream* out) {
    *out << place.Name << " (" << place.Left << ',' << place.Top << ')';
}

// 40 pixels short of a limit, in a row or column that crosses the panel: a shot fired across it
// passes the limit within a few steps, and 20 key-downs take the tank 80 pixels on.
const TFarPlace kFarPlaces[] = {
    {"NearTheHighestLeft", kMost - 40, 100, XK_Right, XK_Left},
    {"NearTheLowestLeft", kLeast + 40, 100, XK_Left, XK_Right},
    {"NearTheHighestTop", 200, kMost - 40, XK_Down, XK_Up},
    {"NearTheLowestTop", 200, kLeast + 40, XK_Up, XK_Down},
};

class FarPlaces : public TDesktopTest, public testing::WithParamInterface<TFarPlace> {
protected:
    // Whatever the keys did, once the program has handled them and painted its panel afresh,
    // nothing is drawn on it.
    void ExpectNothingDrawnAfter(const std::vector<TKeySym>& keys, const char* what) {
        Keyboard().Tap(keys);
        ASSERT_TRUE(Toy().Repainted()) << what;
        const auto panel = Toy().Panel();
        ASSERT_TRUE(panel) << what;
        EXPECT_TRUE(Verdict(Blank(*panel))) << what;
    }
};

TEST_P(FarPlaces, TheTankAndItsShotsCrossTheLimitsWithNothingDrawnAndNoFault) {
    const TFarPlace& place = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        StartToy(FAR_PLACES_PROGRAM, {std::to_string(place.Left), std::to_string(place.Top)}));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({}, "at the start"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({XK_Up, XK_space}, "fired up"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({XK_Right, XK_space}, "fired right"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({XK_Down, XK_space}, "fired down"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({XK_Left, XK_space}, "fired left"));

    std::vector<TKeySym> across(20, place.Across);
    across.push_back(XK_space);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter(across, "driven across the limit, fired on"));
    std::vector<TKeySym> back(20, place.Back);
    back.push_back(XK_space);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter(back, "driven back, fired back"));

    // No fault on the way: the program closes as usual, with nothing on stderr, where a
    // sanitizer would report.
    Keyboard().Chord({XK_Alt_L, XK_F4});
    const auto exit = Toy().Process().WaitForExit(kExitDeadline);
    ASSERT_TRUE(exit) << "expected the program to end after Alt+F4; " << Toy().Process().Describe();
    EXPECT_TRUE(exit->Succeeded()) << Toy().Process().Describe();
    EXPECT_EQ(Toy().Process().Errors(), "") << "expected nothing on stderr";
}

INSTANTIATE_TEST_SUITE_P(Limits, FarPlaces, testing::ValuesIn(kFarPlaces),
                         [](const testing::TestParamInfo<TFarPlace>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
