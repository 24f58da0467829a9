// The tank and the shot driven across the 32-bit limits, far off the panel, in a real window: the
// test build of the program starts its tank where it is told. The layer's, the Qt window's and the
// random run's tests pin what is drawn there and how the handlers move; this is the one check of
// each shell's own way with far places (the areas it is told to show afresh, the program's start
// from them) and of the program ending with no fault from there.
#include "BehaviourTest.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

class FarPlaces : public TBehaviourTest {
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

// Driven across a limit, the tank comes out by the other: so from 40 pixels short of the highest
// left and the lowest top, 20 key-downs right and 20 up take it past all four, and shots fired at
// each pass their limit within a few steps.
TEST_F(FarPlaces, TheTankAndItsShotsCrossTheLimitsWithNothingDrawnAndNoFault) {
    ASSERT_NO_FATAL_FAILURE(
        Start({.Program = SuiteSetting("far-places"),
               .Arguments = {std::to_string(kMost - 40), std::to_string(kLeast + 40)},
               .CopyNamed = {}}));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({}, "at the start"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({TKey::Up, TKey::Space}, "fired up"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({TKey::Right, TKey::Space}, "fired right"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({TKey::Down, TKey::Space}, "fired down"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter({TKey::Left, TKey::Space}, "fired left"));
    for (const auto& [key, what] : {std::pair{TKey::Right, "driven right across the limits"},
                                    {TKey::Up, "driven up across the limits"},
                                    {TKey::Left, "driven back left"},
                                    {TKey::Down, "driven back down"}}) {
        std::vector<TKey> keys(20, key);
        keys.push_back(TKey::Space);
        ASSERT_NO_FATAL_FAILURE(ExpectNothingDrawnAfter(keys, what));
    }

    // No fault on the way: the program closes as usual, with nothing on stderr, where a
    // sanitizer would report.
    ASSERT_TRUE(Verdict(Driver().Close()));
    const auto exit =
        WaitForExit("its window was closed (Alt+F4, or the title bar's close button)");
    ASSERT_TRUE(exit);
    EXPECT_TRUE(exit->Succeeded()) << Process().Describe();
    EXPECT_EQ(Process().Errors(), "") << "expected nothing on stderr";
}

} // namespace
