// The toy on a phone's own screen, upright (390 x 844) and on its side (844 x 390), played with
// the five touch keys alone: each key's key-down, a held arrow's repeats with another finger
// firing meanwhile, and a finger on the scroll bar's thumb. At three device pixels a pixel the
// screen shows less than the whole panel, with a horizontal scroll bar upright and a vertical one
// on its side; the looks here are at the part of the panel in view.
#include "BehaviourTest.h"
#include "BrowserDriver.h"
#include "ClientView.h"

#include <algorithm>
#include <sstream>

namespace {

struct TPhoneScreen {
    const char* Name;
    TPoint Size;
};

void PrintTo(const TPhoneScreen& screen, std::ostream* out) {
    *out << screen.Name;
}

const TPhoneScreen kScreens[] = {
    {"Upright", TBrowserDriver::PhoneScreen},
    {"OnItsSide", {TBrowserDriver::PhoneScreen.Y, TBrowserDriver::PhoneScreen.X}},
};

// The key whose touch key makes a key-down of this code.
std::optional<TKey> TouchKeyOf(const std::string& code) {
    const std::pair<const char*, TKey> keys[] = {{"ArrowLeft", TKey::Left},
                                                 {"ArrowUp", TKey::Up},
                                                 {"ArrowRight", TKey::Right},
                                                 {"ArrowDown", TKey::Down},
                                                 {"Space", TKey::Space}};
    for (const auto& [name, key] : keys)
        if (code == name)
            return key;
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& codes) {
    std::ostringstream text;
    for (const std::string& code : codes)
        text << ' ' << code;
    return text.str();
}

class OnAPhone : public TBehaviourTest, public testing::WithParamInterface<TPhoneScreen> {
protected:
    void SetUp() override {
        TBehaviourTest::SetUp();
        Phone().KeepScreen(GetParam().Size);
        ASSERT_TRUE(Verdict(
            Driver().Start({.Program = SuiteSetting("toy"), .Arguments = {}, .CopyNamed = {}})));
    }

    // This binary's MakeDriver makes a browser driver, always.
    TBrowserDriver& Phone() { return static_cast<TBrowserDriver&>(Driver()); }
    bool Upright() const { return GetParam().Size.Y > GetParam().Size.X; }

    // A look at the whole client area, and at the part of the panel in view in it, from the
    // panel's top-left corner, which the scrolling here never takes out of view.
    struct TLook {
        TPixels Client;
        TClientView View;
        TPixels Panel;
    };
    std::optional<TLook> Look() {
        std::optional<TPixels> client = Driver().Client();
        if (!client)
            return std::nullopt;
        const TClientView view = ViewOf(*client);
        if (!view.PanelPlace)
            return TLook{*client, view, {}};
        const TPoint inView = view.Viewport - *view.PanelPlace;
        const TPoint size{std::min(inView.X, Layout().PanelSize.X),
                          std::min(inView.Y, Layout().PanelSize.Y)};
        TPixels panel = kit::Part(*client, *view.PanelPlace, size);
        return TLook{*std::move(client), view, std::move(panel)};
    }
    using TLookCheck = std::function<testing::AssertionResult(const TLook&)>;
    testing::AssertionResult WaitForLook(const TLookCheck& check) {
        return WaitWhileRunning(kShowDeadline, [&]() -> testing::AssertionResult {
            const std::optional<TLook> look = Look();
            if (!look)
                return testing::AssertionFailure() << "no look at the client area";
            if (!look->View.PanelPlace)
                return testing::AssertionFailure() << "no panel in view: " << look->View;
            return check(*look);
        });
    }
    testing::AssertionResult WaitForTankInView(const TToyModel& model) {
        return WaitForLook([&](const TLook& look) {
            return Verdict(
                kit::TankShown(look.Panel, Pictures(), model.Shown, PicturePlace(model)));
        });
    }

    // The codes of every key-down the page's window has seen so far, each of them a touch
    // key's: played with those alone, a key-down from a keyboard fails the test.
    const std::vector<std::string>& KeyDownsSeen() {
        for (TBrowserDriver::TKeyDownSeen& seen : Phone().KeyDownsSeen()) {
            EXPECT_FALSE(seen.FromKeyboard) << "a key-down of " << seen.Code << " from a keyboard";
            m_seen.push_back(std::move(seen.Code));
        }
        return m_seen;
    }
    // The model after every key-down seen so far; none but the touch keys' may be among them.
    testing::AssertionResult FollowKeyDownsSeen(TToyModel& model) {
        model = {};
        for (const std::string& code : KeyDownsSeen()) {
            const std::optional<TKey> key = TouchKeyOf(code);
            if (!key)
                return testing::AssertionFailure()
                       << "expected the touch keys' key-downs alone; saw" << Joined(m_seen);
            KeyDown(model, *key);
        }
        return testing::AssertionSuccess();
    }

    // Fires the shot, unless it was fired less than a second ago: a look may show a flight late
    // or not at all, and then it is fired afresh. Says whether it fired.
    bool FireAfreshOncePerSecond() {
        const auto now = std::chrono::steady_clock::now();
        if (m_firedAt && now - *m_firedAt < std::chrono::seconds(1))
            return false;
        Tap({TKey::Space});
        m_firedAt = now;
        return true;
    }

private:
    std::vector<std::string> m_seen;
    std::optional<std::chrono::steady_clock::time_point> m_firedAt;
};

TEST_P(OnAPhone, EachTouchKeyIsOneKeyDownOfItsKeyThatDrivesTurnsAndFires) {
    TToyModel model;
    for (const TKey key : {TKey::Left, TKey::Up, TKey::Right, TKey::Down, TKey::Down}) {
        Tap({key});
        KeyDown(model, key);
        ASSERT_TRUE(WaitForTankInView(model));
    }
    // Facing down, the shot flies down the tank's column, in view on either screen.
    const TPoint start = ShotStart(model);
    int fired = 0;
    EXPECT_TRUE(WaitForLook([&](const TLook& look) -> testing::AssertionResult {
        const auto shot = kit::FindShot(look.Panel, Pictures());
        if (fired > 0 && shot && shot->X == start.X && shot->Y >= start.Y &&
            (shot->Y - start.Y) % 6 == 0)
            return testing::AssertionSuccess();
        fired += FireAfreshOncePerSecond() ? 1 : 0;
        return testing::AssertionFailure() << "expected the shot flying down from " << start
                                           << "; saw " << kit::DescribeRed(look.Panel);
    }));
    std::vector<std::string> expected{"ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown",
                                      "ArrowDown"};
    expected.insert(expected.end(), static_cast<std::size_t>(fired), "Space");
    EXPECT_EQ(KeyDownsSeen(), expected);
}

TEST_P(OnAPhone, AHeldArrowRepeatsAndGoesOnRepeatingWhileAnotherFingerFires) {
    // Room to go down: the tank first near the panel's top edge.
    const std::vector<TKey> up(11, TKey::Up);
    Tap(up);
    TToyModel model;
    for (const TKey key : up)
        KeyDown(model, key);
    ASSERT_TRUE(WaitForTankInView(model));

    Driver().Hold(TKey::Down);
    // Step by step down the tank's column, as the page repeats the key.
    std::vector<TPoint> places;
    ASSERT_TRUE(WaitForLook([&](const TLook& look) -> testing::AssertionResult {
        const auto tank = kit::FindTank(look.Panel, Pictures());
        if (tank && (places.empty() || places.back() != tank->Place))
            places.push_back(tank->Place);
        if (places.size() >= 3)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the tank seen in 3 places going down; saw " << places.size();
    }));
    for (std::size_t i = 1; i < places.size(); ++i)
        EXPECT_TRUE(places[i].X == 104 && places[i].Y > places[i - 1].Y && places[i].Y % 4 == 0)
            << places[i - 1] << " then " << places[i];

    // The other finger fires: the shot flies below the tank, on its column.
    bool fired = false;
    ASSERT_TRUE(WaitForLook([&](const TLook& look) -> testing::AssertionResult {
        const auto tank = kit::FindTank(look.Panel, Pictures());
        const auto shot = kit::FindShot(look.Panel, Pictures());
        if (fired && tank && shot && shot->X == tank->Place.X + 12 && shot->Y >= tank->Place.Y + 25)
            return testing::AssertionSuccess();
        fired = FireAfreshOncePerSecond() || fired;
        return testing::AssertionFailure()
               << "expected the shot below the tank, on its column; saw "
               << (tank ? "the tank at " : "no tank") << (tank ? tank->Place : TPoint{}) << ", "
               << kit::DescribeRed(look.Panel);
    }));
    // The arrow goes on repeating after the shot.
    ASSERT_TRUE(WaitWhileRunning(kShowDeadline, [&]() -> testing::AssertionResult {
        const std::vector<std::string>& seen = KeyDownsSeen();
        const auto lastShot = std::find(seen.rbegin(), seen.rend(), "Space");
        if (std::count(seen.rbegin(), lastShot, "ArrowDown") >= 3)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected 3 key-downs of the arrow after the shot; saw" << Joined(seen);
    }));
    Driver().Release(TKey::Down);

    // Let go, the tank stands where every key-down the page saw put it, and stays there.
    ASSERT_TRUE(FollowKeyDownsSeen(model));
    EXPECT_TRUE(WaitForTankInView(model));
    const std::size_t followed = KeyDownsSeen().size();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(KeyDownsSeen().size(), followed)
        << "once the arrow was let go:" << Joined(KeyDownsSeen());
}

TEST_P(OnAPhone, AFingerDragsTheThumbWhichScrollsThePanelOnlyAsItLifts) {
    std::optional<TLook> before;
    ASSERT_TRUE(WaitForLook([&](const TLook& look) {
        before = look;
        return Verdict(kit::TankShown(look.Panel, Pictures(), TToyModel::Up, {104, 48}));
    }));
    const TClientView& view = before->View;
    // The phone's screen is narrower than the panel reaches when upright, lower on its side.
    ASSERT_EQ(view.Horizontal(), Upright()) << view;
    ASSERT_EQ(view.Vertical(), !Upright()) << view;
    const TPoint along = Upright() ? TPoint{1, 0} : TPoint{0, 1};
    // The thumb starts where the back arrow ends, one bar's thickness from the bar's start.
    const TPoint grab = Upright() ? TPoint{view.Bars.Y + 8, view.Viewport.Y + view.Bars.Y / 2}
                                  : TPoint{view.Viewport.X + view.Bars.X / 2, view.Bars.X + 8};
    const auto barChanged = [&](const TPixels& client) {
        int changed = 0;
        for (int y = 0; y < client.Height(); ++y)
            for (int x = 0; x < client.Width(); ++x)
                changed += (Upright() ? y >= view.Viewport.Y : x >= view.Viewport.X) &&
                           client.At(x, y) != before->Client.At(x, y);
        return changed;
    };

    const std::optional<int> finger = Phone().FingerDown(grab);
    ASSERT_TRUE(finger);
    // Not so far that the panel's top-left corner, by which a look tells the scrolling, leaves.
    Phone().FingerMove(*finger, grab + TPoint{8 * along.X, 8 * along.Y});
    Phone().FingerMove(*finger, grab + TPoint{16 * along.X, 16 * along.Y});
    // The thumb follows the finger; the panel stays until the finger lifts.
    std::optional<TClientView> scrolledEarly;
    const auto followed = WaitForLook([&](const TLook& look) -> testing::AssertionResult {
        if (look.View.PanelPlace != view.PanelPlace)
            scrolledEarly = look.View;
        if (scrolledEarly || barChanged(look.Client) > 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "expected the thumb moved along the bar";
    });
    Phone().FingerUp(*finger);
    ASSERT_TRUE(followed);
    ASSERT_FALSE(scrolledEarly) << "the panel scrolled before the finger lifted: "
                                << *scrolledEarly;

    // Lifted, the panel and the tank on it scroll back along the bar's way, and only that way.
    EXPECT_TRUE(WaitForLook([&](const TLook& look) -> testing::AssertionResult {
        const TPoint moved = *look.View.PanelPlace - *view.PanelPlace;
        if (moved.X * along.Y == 0 && moved.Y * along.X == 0 && moved.X + moved.Y < 0 &&
            kit::TankShown(look.Panel, Pictures(), TToyModel::Up, {104, 48}))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "expected the panel with the tank scrolled back along the bar from " << view
               << "; saw " << look.View;
    }));
    // Played on there with a touch key; the finger on the bar was no key.
    Tap({TKey::Up});
    TToyModel model;
    KeyDown(model, TKey::Up);
    EXPECT_TRUE(WaitForTankInView(model));
    EXPECT_EQ(KeyDownsSeen(), std::vector<std::string>{"ArrowUp"});
}

INSTANTIATE_TEST_SUITE_P(Screens, OnAPhone, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<TPhoneScreen>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
