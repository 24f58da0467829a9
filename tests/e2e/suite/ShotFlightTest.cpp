// The shot in flight, watched closely: a look at the panel takes a few milliseconds, a step of
// the shot ten.
#include "BehaviourTest.h"
#include "PngFile.h"

#include <sstream>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

struct TFlight {
    const char* Name;
    // Where the tank is driven first, key by key, to give the shot room.
    std::vector<std::pair<TKey, int>> Drive;
    TDirection Facing;
    TPoint Start;
    bool Screenshot;
};

// Each flight crosses most of the panel, so that its steps can be counted over half a second
// and more.
const TFlight kFlights[] = {
    {"RightAlongTheTanksRow", {{TKey::Right, 2}}, TToyModel::Right, {137, 60}, true},
    {"UpFromNearTheBottom", {{TKey::Down, 72}, {TKey::Up, 1}}, TToyModel::Up, {116, 332}, false},
    {"DownFromTheTop", {{TKey::Up, 12}, {TKey::Down, 1}}, TToyModel::Down, {116, 29}, false},
    {"LeftFromTheRightEdge",
     {{TKey::Right, 98}, {TKey::Left, 1}},
     TToyModel::Left,
     {492, 60},
     false},
};

void PrintTo(const TFlight& flight, std::ostream* out) {
    *out << flight.Name;
}

constexpr int kStep = 6;
constexpr std::chrono::seconds kFlightsDeadline{30};
// Some times a flight's length: a flight that no look has shown by then is over.
constexpr std::chrono::seconds kUnseenDeadline{3};

// A look that found the shot whole: how many steps from its start, and when the look was taken.
struct TSighting {
    int Steps;
    TClock::time_point Before;
    TClock::time_point After;
};

// One flight of the shot as the looks saw it, from its firing until it was gone.
struct TFlightSeen {
    TClock::time_point Fired;
    std::vector<TSighting> Sightings;
    TClock::time_point Gone;
    // Where and when each sighting found it, and the last red seen where no look found it whole,
    // for the failure messages.
    std::string Seen;
    std::string LastRed{"nothing red"};
};

// How many steps the shot, flying from start, takes to stand wholly off the panel.
int StepsOff(TDirection facing, TPoint start, int size, TPoint panel) {
    const int distance = facing == TToyModel::Right  ? panel.X - start.X
                         : facing == TToyModel::Down ? panel.Y - start.Y
                         : facing == TToyModel::Left ? start.X + size
                                                     : start.Y + size;
    return (distance + kStep - 1) / kStep;
}

double Seconds(TClock::duration span) {
    return std::chrono::duration<double>(span).count();
}

class ShotFlight : public TToyTest, public testing::WithParamInterface<TFlight> {
protected:
    // Fires the shot and watches it until it has flown past the panel's edge, each look on the
    // way checked. The first shot of a run is hidden until its first tick has moved it one step;
    // a shot fired afresh stands at the barrel until then. A flight that no look has shown for some
    // seconds is given up, with no sightings.
    void WatchFlight(bool firstShot, TFlightSeen& flight);

private:
    bool m_screenshotTaken{false};
};

void ShotFlight::WatchFlight(bool firstShot, TFlightSeen& flight) {
    const TFlight& table = GetParam();
    const TPoint unit = Step(table.Facing, 1);
    const int nearest = firstShot ? kStep : 0;
    // Timed from before the key is sent: the program may have handled it, and ticked, before the
    // test is back from sending it.
    flight.Fired = TClock::now();
    Tap({TKey::Space});
    std::ostringstream seen;
    std::optional<TClock::time_point> gone;
    while (!gone && TClock::now() - flight.Fired < kShowDeadline) {
        if (flight.Sightings.empty() && TClock::now() - flight.Fired > kUnseenDeadline)
            return;
        const auto before = TClock::now();
        const std::optional<TPixels> panel = Panel();
        const auto after = TClock::now();
        ASSERT_TRUE(panel && Process().Running()) << Process().Describe();

        const std::optional<TPoint> shot = kit::FindShot(*panel, Pictures());
        if (!shot) {
            const int red = kit::Survey(*panel, kit::IsRed).Count;
            if (red == 0 && !flight.Sightings.empty())
                gone = after;
            if (red != 0)
                flight.LastRed = kit::DescribeRed(*panel);
            std::this_thread::sleep_for(2ms);
            continue;
        }
        const TPoint offset = *shot - table.Start;
        const int along = offset.X * unit.X + offset.Y * unit.Y;
        seen << ' ' << *shot << " at "
             << std::chrono::round<std::chrono::milliseconds>(before - flight.Fired).count()
             << " ms";
        flight.Seen = seen.str();
        ASSERT_TRUE(offset == Step(table.Facing, along) && along % kStep == 0 && along >= nearest)
            << "expected the shot on the line of fire from " << table.Start
            << ", a whole number of " << kStep << "-pixel steps on, " << nearest
            << " pixels or more; saw it at" << flight.Seen;
        flight.Sightings.push_back({along / kStep, before, after});
        if (flight.Sightings.size() > 1) {
            ASSERT_GE(flight.Sightings.back().Steps,
                      flight.Sightings[flight.Sightings.size() - 2].Steps)
                << "expected each sighting as far on as the one before or further; saw"
                << flight.Seen;
        }
        if (table.Screenshot && !m_screenshotTaken && along >= 48 * kStep) {
            const auto screenshot = Driver().Screenshot();
            ASSERT_TRUE(screenshot);
            WritePng(*screenshot, SuiteSetting("screenshot"));
            m_screenshotTaken = true;
        }
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(gone) << "expected nothing red on the panel once the shot had flown past its edge; "
                      << "last saw " << flight.LastRed << "; the shot was seen at" << flight.Seen;
    flight.Gone = *gone;
}

TEST_P(ShotFlight, GoesStepByStepAlongTheLineOfFireAtTheTimersRateAndOnPastTheEdge) {
    const TFlight& table = GetParam();
    TToyModel model;
    std::vector<TKey> drive;
    for (const auto& [key, times] : table.Drive)
        drive.insert(drive.end(), static_cast<std::size_t>(times), key);
    for (TKey key : drive)
        KeyDown(model, key);
    Tap(drive);
    ASSERT_TRUE(WaitForTank(model));
    ASSERT_EQ(ShotStart(model), table.Start) << "the table and the model disagree";
    const int stepsOff =
        StepsOff(table.Facing, table.Start, Layout().ShotSize.X, Layout().PanelSize);

    // Looks far apart on a busy machine may see too little of a flight to time it by, and a
    // machine too busy to run the program when its timer falls due merges ticks, which slows the
    // shot. The shot is then fired afresh from the same place until a flight is seen long enough
    // at the timer's rate; a machine may stay that busy for seconds.
    const auto started = TClock::now();
    for (int flights = 1;; ++flights) {
        TFlightSeen flight;
        ASSERT_NO_FATAL_FAILURE(WatchFlight(flights == 1, flight));
        if (flight.Sightings.empty()) {
            ASSERT_LT(TClock::now() - started, kFlightsDeadline)
                << "expected the shot flying from " << table.Start << " in one of its " << flights
                << " flights in " << Seconds(kFlightsDeadline) << " s; last saw " << flight.LastRed;
            continue;
        }
        const TSighting& first = flight.Sightings.front();
        const TSighting& last = flight.Sightings.back();
        // However late a look shows the shot, it cannot have outrun the timer since it was fired.
        EXPECT_LE(last.Steps, 101 * Seconds(last.After - flight.Fired) + 3)
            << "expected at most 101 steps a second since the shot was fired; saw" << flight.Seen;
        // What follows times the shot by the looks themselves, which must then show what the
        // program has drawn by the time they are taken.
        if (const char* why = Driver().LooksMayLag()) {
            RecordProperty("ShotTimedByLooks", std::string("no: ") + why);
            return;
        }

        // At most 101 steps a second and a few for the looks' delay: the shot cannot have left
        // the panel sooner than this after it was last seen.
        const double soonest = (stepsOff - last.Steps - 3) / 101.0;
        EXPECT_GE(Seconds(flight.Gone - last.Before), soonest)
            << "expected the shot to vanish only past the panel's edge, " << stepsOff
            << " steps on; it was last seen " << last.Steps << " steps on and gone "
            << Seconds(flight.Gone - last.Before) << " s later; seen at" << flight.Seen;

        // The rate, over the whole flight seen. Each look's time is known within its own span.
        const int steps = last.Steps - first.Steps;
        const double longest = Seconds(last.After - first.Before);
        const double shortest = Seconds(last.Before - first.After);
        ASSERT_LE(steps, 101 * longest + 3)
            << "expected at most 101 steps a second; saw " << steps << " steps in " << shortest
            << " to " << longest << " s, seen at" << flight.Seen;
        if (shortest >= 0.25 && steps >= 60 * shortest - 3) {
            RecordProperty("FlightsWatched", flights);
            return;
        }
        ASSERT_LT(TClock::now() - started, kFlightsDeadline)
            << "expected the shot seen over a quarter of a second or more, at 60 steps a second "
            << "or more, in one of its " << flights << " flights in " << Seconds(kFlightsDeadline)
            << " s; the last was seen " << steps << " steps on in " << shortest << " to " << longest
            << " s, at" << flight.Seen;
    }
}

INSTANTIATE_TEST_SUITE_P(Facings, ShotFlight, testing::ValuesIn(kFlights),
                         [](const testing::TestParamInfo<TFlight>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
