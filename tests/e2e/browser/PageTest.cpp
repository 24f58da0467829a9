// What only a page has, beyond the behaviour suite: the touch keys and the drawn scroll bars
// under fingers on a phone, the page kept for offline use and installing, the word it says where
// it cannot run, a host's Content-Security-Policy, the keyboard's way out of the toy, and crisp
// pictures at fractional device pixel ratios. Each test holds its own page through the bridge.
#include "Bridge.h"
#include "BrowserEngine.h"
#include "ClientView.h"
#include "KitGTest.h"
#include "ProgramEnvironment.h"
#include "ScratchDirectory.h"
#include "SuiteSettings.h"
#include "Waiting.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kit;
using namespace std::chrono_literals;
using nlohmann::json;

namespace fs = std::filesystem;

// A phone held upright, and on its side: CSS pixels at three device pixels each, touch only.
struct TContext {
    int Width;
    int Height;
    double Ratio{1};
    bool Touch{false};
};
constexpr TContext Phone{390, 844, 3, true};
constexpr TContext PhoneOnItsSide{844, 390, 3, true};
constexpr TContext Desktop{696, 480};

class TPage {
public:
    // The users' page, or the one in folder, in the context, with the bridge's further options.
    TPage(const TContext& context, std::vector<std::string> options = {},
          const fs::path& page = SuiteSetting("toy")) {
        std::vector<std::string> arguments{"--engine", NameOf(kEngine),
                                           "--page",   page.string(),
                                           "--width",  std::to_string(context.Width),
                                           "--height", std::to_string(context.Height),
                                           "--ratio",  std::to_string(context.Ratio),
                                           "--touch",  context.Touch ? "1" : "0"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        m_bridge.emplace(TBridge::TStart{
            .Arguments = arguments,
            .Environment =
                ProgramEnvironment(m_scratch.Path(), {"TMPDIR=" + m_scratch.Path().string()}),
            .Output = m_scratch.Path() / "page.out",
            .Errors = m_scratch.Path() / "page.err",
        });
    }

    testing::AssertionResult Ready() { return Verdict(m_bridge->Ready()); }

    // A command's reply; a failure to send it fails the test where it was sent.
    json Send(const json& command) {
        TBridge::TReply reply;
        const TOutcome sent = m_bridge->Send(command, reply);
        EXPECT_TRUE(sent) << sent.Message();
        return reply.Fields;
    }
    std::optional<TPixels> Look(const json& command) {
        TBridge::TReply reply;
        if (!m_bridge->Send(command, reply))
            return std::nullopt;
        return PixelsOf(reply);
    }
    std::optional<TPixels> Client() { return Look({{"op", "look"}, {"whole", true}}); }
    json Shown() { return Send({{"op", "page"}}); }

    // A finger on the middle of a touch key, or on a point of the client area, by id.
    json KeyPoint(const std::string& name, int id) {
        const json shown = Shown();
        for (const json& key : shown["touchKeys"])
            if (key["name"] == name)
                return {{"x", key["x"].get<double>() + key["width"].get<double>() / 2},
                        {"y", key["y"].get<double>() + key["height"].get<double>() / 2},
                        {"id", id}};
        ADD_FAILURE() << "no touch key " << name << " on the page";
        return {{"x", 0}, {"y", 0}, {"id", id}};
    }
    json ClientPoint(int x, int y, int id) {
        const json client = Shown()["client"];
        return {
            {"x", client["x"].get<double>() + x}, {"y", client["y"].get<double>() + y}, {"id", id}};
    }
    void Touch(const std::string& type, const json& points) {
        Send({{"op", "touch"}, {"type", type}, {"points", points}});
    }

    // Every key-down the page has seen so far, its code and when, in ms.
    const json& KeyDowns() {
        const json reply = Send({{"op", "keyDownsSeen"}});
        for (const json& seen : reply["seen"])
            m_keyDowns.push_back(seen);
        return m_keyDowns;
    }
    testing::AssertionResult WaitForKeyDowns(const std::string& code, std::size_t count) {
        return Verdict(WaitFor(kShowDeadline, [&] {
            const std::size_t seen = Count(code);
            if (seen >= count)
                return TOutcome::Passed();
            return TOutcome::Failed() << "expected " << count << " key-downs of " << code
                                      << "; saw " << KeyDowns().dump();
        }));
    }
    std::size_t Count(const std::string& code) {
        const json& seen = KeyDowns();
        return static_cast<std::size_t>(std::count_if(
            seen.begin(), seen.end(), [&](const json& key) { return key["code"] == code; }));
    }

    std::string Errors() const {
        std::ifstream in(m_scratch.Path() / "page.err");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    TScratchDirectory m_scratch;
    std::optional<TBridge> m_bridge;
    json m_keyDowns = json::array();
};

// Waits until the client area shows the tank's green from place on.
testing::AssertionResult TankShownAt(TPage& page, TPoint place) {
    return Verdict(WaitFor(kShowDeadline, [&] {
        const std::optional<TPixels> shown = page.Client();
        const TShadeSurvey tank = shown ? Survey(*shown, IsGreen) : TShadeSurvey{};
        if (tank.Count > 0 && tank.TopLeft == place)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the tank's green at " << place << "; saw "
                                  << tank.Describe("green");
    }));
}

// The Up key pressed on the keyboard moves the tank 4 pixels up from where before shows it.
testing::AssertionResult TankMovesUp(TPage& page, const TPixels& before) {
    page.Send({{"op", "key"}, {"code", "ArrowUp"}});
    return TankShownAt(page, Survey(before, IsGreen).TopLeft - TPoint{0, 4});
}

double Bottom(const json& box) {
    return box["y"].get<double>() + box["height"].get<double>();
}
double Right(const json& box) {
    return box["x"].get<double>() + box["width"].get<double>();
}

TEST(TouchKeys, StandBelowTheClientAreaOnAnUprightPhoneAndBesideItOnOneOnItsSide) {
    if (const char* why = Lacks(kEngine, TEngineAbility::PhoneScreen))
        GTEST_SKIP() << why;
    for (const TContext& context : {Phone, PhoneOnItsSide}) {
        TPage page(context);
        ASSERT_TRUE(page.Ready());
        const json shown = page.Shown();
        const json& keys = shown["touchKeys"];
        const json& room = shown["room"];
        const bool upright = context.Height > context.Width;
        std::vector<std::string> names;
        for (const json& key : keys) {
            names.push_back(key["name"]);
            EXPECT_GE(key["width"].get<double>(), 48) << key.dump();
            EXPECT_GE(key["height"].get<double>(), 48) << key.dump();
            // Never over the client area: below it upright, beside it on its side.
            if (upright)
                EXPECT_GE(key["y"].get<double>(), Bottom(room)) << key.dump();
            else
                EXPECT_GE(key["x"].get<double>(), Right(room)) << key.dump();
            EXPECT_LE(Bottom(key), context.Height) << key.dump();
            EXPECT_LE(Right(key), context.Width) << key.dump();
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Left", "Up", "Right", "Down", "Fire"}));
        // The client area is the rest of the page, scroll bars and all.
        EXPECT_LE(Bottom(shown["client"]), Bottom(room) + 0.01);
        EXPECT_LE(Right(shown["client"]), Right(room) + 0.01);
        EXPECT_GT(room["width"].get<double>() * room["height"].get<double>(),
                  0.5 * context.Width * context.Height)
            << room.dump();
    }
}

TEST(TouchKeys, ShowOnADesktopOnlyFromTheFirstTouch) {
    if (const char* why = Lacks(kEngine, TEngineAbility::TouchScreen))
        GTEST_SKIP() << why;
    TPage page(Desktop);
    ASSERT_TRUE(page.Ready());
    EXPECT_TRUE(page.Shown()["touchKeys"].empty());
    const double before = page.Shown()["room"]["width"].get<double>();
    // A touch screen on a desktop: the first touch shows the keys, the client area makes room.
    page.Touch("touchStart", json::array({page.ClientPoint(300, 300, 1)}));
    page.Touch("touchEnd", json::array());
    EXPECT_TRUE(Verdict(WaitFor(kShowDeadline, [&] {
        const json shown = page.Shown();
        if (shown["touchKeys"].size() == 5 && shown["room"]["width"].get<double>() < before &&
            shown["client"]["width"].get<double>() <= shown["room"]["width"].get<double>())
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the keys beside a narrower client area; saw "
                                  << shown.dump();
    })));
}

TEST(TouchKeys, EachPressIsOneKeyDownOfItsKeyAndMovesTheTank) {
    if (const char* why = Lacks(kEngine, TEngineAbility::PhoneScreen))
        GTEST_SKIP() << why;
    TPage page(Phone);
    ASSERT_TRUE(page.Ready());
    const std::optional<TPixels> before = page.Client();
    ASSERT_TRUE(before);
    const TShadeSurvey tankBefore = Survey(*before, IsGreen);
    const struct {
        const char* name;
        const char* code;
    } keys[] = {{"Left", "ArrowLeft"}, {"Right", "ArrowRight"}, {"Down", "ArrowDown"},
                {"Fire", "Space"},     {"Up", "ArrowUp"},       {"Up", "ArrowUp"}};
    std::vector<std::string> expected;
    for (const auto& key : keys) {
        page.Touch("touchStart", json::array({page.KeyPoint(key.name, 1)}));
        page.Touch("touchEnd", json::array());
        expected.emplace_back(key.code);
        ASSERT_TRUE(page.WaitForKeyDowns(
            key.code,
            static_cast<std::size_t>(std::count(expected.begin(), expected.end(), key.code))));
    }
    std::vector<std::string> seen;
    for (const json& key : page.KeyDowns())
        seen.push_back(key["code"]);
    EXPECT_EQ(seen, expected);
    // Left, right, down, up, up: the tank stands 4 pixels above where it started, facing up as
    // it did.
    EXPECT_TRUE(Verdict(WaitFor(kShowDeadline, [&] {
        const std::optional<TPixels> after = page.Client();
        if (!after)
            return TOutcome::Failed() << "no look at the client area";
        const TShadeSurvey tank = Survey(*after, IsGreen);
        if (tank.Count > 0 && tank.TopLeft == tankBefore.TopLeft - TPoint{0, 4})
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the tank 4 pixels above "
                                  << tankBefore.Describe("green") << "; saw "
                                  << tank.Describe("green");
    })));
}

TEST(TouchKeys, AHeldKeyRepeatsAsAHeldKeyDoesUntilLetGo) {
    if (const char* why = Lacks(kEngine, TEngineAbility::PhoneScreen))
        GTEST_SKIP() << why;
    TPage page(Phone);
    ASSERT_TRUE(page.Ready());
    page.Touch("touchStart", json::array({page.KeyPoint("Up", 1)}));
    ASSERT_TRUE(page.WaitForKeyDowns("ArrowUp", 12));
    page.Touch("touchEnd", json::array());
    // Each key-down by the page's own clock: a timer never runs early, so the page's timers, the
    // first repeat half a second after the press and the next every 33 ms, allow no more
    // key-downs by any time than the ones before it, however late a busy machine runs them.
    const json& seen = page.KeyDowns();
    ASSERT_GE(seen.size(), 12u);
    const double pressed = seen[0]["at"].get<double>();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i]["code"], "ArrowUp") << i << ": " << seen.dump();
        if (i == 0)
            continue;
        // Less a millisecond, to which some engines round the time an event has.
        const double earliest = 500 + 33.0 * static_cast<double>(i - 1) - 1;
        EXPECT_GE(seen[i]["at"].get<double>() - pressed, earliest) << i << ": " << seen.dump();
    }
    // Let go, it stops: a key pressed after the release comes with no Up after it.
    const std::size_t ups = page.Count("ArrowUp");
    page.Touch("touchStart", json::array({page.KeyPoint("Fire", 2)}));
    page.Touch("touchEnd", json::array());
    ASSERT_TRUE(page.WaitForKeyDowns("Space", 1));
    page.Touch("touchStart", json::array({page.KeyPoint("Fire", 3)}));
    page.Touch("touchEnd", json::array());
    ASSERT_TRUE(page.WaitForKeyDowns("Space", 2));
    const json& after = page.KeyDowns();
    EXPECT_LE(page.Count("ArrowUp"), ups + 1) << after.dump();
    EXPECT_EQ(after.back()["code"], "Space") << after.dump();
    EXPECT_EQ(after[after.size() - 2]["code"], "Space") << after.dump();
}

TEST(TouchKeys, OneFingerFiresWhileAnotherHoldsAnArrow) {
    if (const char* why = Lacks(kEngine, TEngineAbility::PhoneScreen))
        GTEST_SKIP() << why;
    TPage page(PhoneOnItsSide);
    ASSERT_TRUE(page.Ready());
    const json right = page.KeyPoint("Right", 1);
    const json fire = page.KeyPoint("Fire", 2);
    page.Touch("touchStart", json::array({right}));
    ASSERT_TRUE(page.WaitForKeyDowns("ArrowRight", 3));
    page.Touch("touchStart", json::array({right, fire}));
    // The points still down after each event: the fire finger lifts, the arrow's stays.
    page.Touch("touchMove", json::array({right}));
    ASSERT_TRUE(page.WaitForKeyDowns("Space", 1));
    const std::size_t rightsByFire = page.Count("ArrowRight");
    // The arrow goes on repeating after the shot.
    ASSERT_TRUE(page.WaitForKeyDowns("ArrowRight", rightsByFire + 3));
    page.Touch("touchEnd", json::array());
    EXPECT_EQ(page.Count("Space"), 1u) << page.KeyDowns().dump();
}

TEST(FingerOnScrollBars, DragsTheThumbWhichScrollsWhenLetGoAndTapsTheArrows) {
    if (const char* why = Lacks(kEngine, TEngineAbility::PhoneScreen))
        GTEST_SKIP() << why;
    TPage page(Phone);
    ASSERT_TRUE(page.Ready());
    const auto view = [&] {
        const std::optional<TPixels> client = page.Client();
        return client ? ViewOf(*client) : TClientView{};
    };
    const TClientView before = view();
    ASSERT_TRUE(before.Horizontal()) << before;
    ASSERT_TRUE(before.PanelPlace) << before;
    const int barMiddle = before.Viewport.Y + before.Bars.Y / 2;
    // The thumb starts where the back arrow ends, one bar's thickness from the left.
    const int grab = before.Bars.Y + 8;
    page.Touch("touchStart", json::array({page.ClientPoint(grab, barMiddle, 1)}));
    // Not so far that the panel's left edge, by which the look tells the scrolling, leaves.
    page.Touch("touchMove", json::array({page.ClientPoint(grab + 8, barMiddle, 1)}));
    page.Touch("touchMove", json::array({page.ClientPoint(grab + 16, barMiddle, 1)}));
    page.Send({{"op", "settle"}});
    // The thumb follows the finger; the client area scrolls only when it is let go.
    EXPECT_EQ(view().PanelPlace, before.PanelPlace);
    page.Touch("touchEnd", json::array());
    EXPECT_TRUE(Verdict(WaitFor(kShowDeadline, [&] {
        const TClientView after = view();
        if (after.PanelPlace && after.PanelPlace->X < before.PanelPlace->X)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the panel scrolled left of " << before << "; saw "
                                  << after;
    })));
    // A tap on the back arrow scrolls back by a line.
    const TClientView dragged = view();
    page.Touch("touchStart", json::array({page.ClientPoint(4, barMiddle, 2)}));
    page.Touch("touchEnd", json::array());
    EXPECT_TRUE(Verdict(WaitFor(kShowDeadline, [&] {
        const TClientView after = view();
        if (after.PanelPlace && dragged.PanelPlace && after.PanelPlace->X > dragged.PanelPlace->X)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the panel scrolled back from " << dragged << "; saw "
                                  << after;
    })));
    // Nothing of this was a key.
    EXPECT_TRUE(page.KeyDowns().empty()) << page.KeyDowns().dump();
}

// The folder's files copied to the test's own, to serve as a build that can change.
fs::path CopyOfPage(const fs::path& into) {
    const fs::path folder = SuiteSetting("toy").parent_path();
    fs::create_directories(into);
    fs::copy(folder, into, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return into / "index.html";
}

TEST(Offline, AfterOneVisitAReloadWithoutTheNetworkPlaysAndANewBuildReplacesTheCache) {
    TScratchDirectory scratch;
    const fs::path copy = CopyOfPage(scratch.Path() / "site");
    TPage page(Desktop, {"--at", "/some/place"}, copy);
    ASSERT_TRUE(page.Ready());
    const json worker = page.Send({{"op", "serviceWorker"}});
    ASSERT_TRUE(worker.value("controlled", false)) << worker.dump();
    // From a sub-path of the site, whose own the cache is.
    EXPECT_TRUE(worker["scope"].get<std::string>().ends_with("/some/place/")) << worker.dump();
    ASSERT_EQ(worker["caches"].size(), 1u) << worker.dump();
    const std::string firstCache = worker["caches"][0];
    EXPECT_TRUE(std::regex_search(firstCache, std::regex(" " TANKTOY_VERSION " [0-9a-f]{16}$")))
        << firstCache;

    page.Send({{"op", "offline"}, {"on", true}});
    page.Send({{"op", "reload"}});
    const std::optional<TPixels> before = page.Client();
    ASSERT_TRUE(before);
    EXPECT_TRUE(TankMovesUp(page, *before));
    page.Send({{"op", "offline"}, {"on", false}});

    // A new build: another licence, so another content, and another worker to say so.
    {
        std::ofstream licence(copy.parent_path() / "LICENSE.txt", std::ios::app);
        licence << "\n";
    }
    const std::string workerFile = (copy.parent_path() / "service-worker.js").string();
    std::string text;
    {
        std::ifstream in(workerFile);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    text = std::regex_replace(text, std::regex(R"( [0-9a-f]{16}")"), " 0123456789abcdef\"");
    std::ofstream(workerFile) << text;
    page.Send({{"op", "reload"}});
    EXPECT_TRUE(Verdict(WaitFor(kStartDeadline, [&] {
        const json now = page.Send({{"op", "serviceWorker"}});
        if (now["caches"] == json::array({std::regex_replace(
                                 firstCache, std::regex("[0-9a-f]{16}$"), "0123456789abcdef")}))
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the new build's cache alone; saw " << now.dump();
    })));
}

TEST(Page, SaysWhyWhereverItCannotRun) {
    const struct {
        std::vector<std::string> options;
        const char* caption;
        const char* saying; // a part of the text
    } cases[] = {
        {{"--from-file", "1"}, "This page must be served", "make web"},
        {{"--no-wasm", "1"}, "WebAssembly is needed", "does not run WebAssembly"},
        {{"--wasm-status", "404"}, "The program could not be loaded", "answered 404"},
        {{"--wasm-status", "503"}, "The program could not be loaded", "answered 503"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--expect", "notice"});
        TPage page(Desktop, options);
        ASSERT_TRUE(page.Ready()) << c.caption;
        const json shown = page.Shown();
        EXPECT_EQ(shown["notice"]["caption"], c.caption);
        EXPECT_NE(shown["notice"]["text"].get<std::string>().find(c.saying), std::string::npos)
            << c.caption << ": " << shown["notice"].dump();
        EXPECT_FALSE(shown["ready"].get<bool>());
    }
}

TEST(Page, SaysWhatItNeedsWithJavaScriptOff) {
    std::ifstream in(SuiteSetting("toy"));
    std::stringstream page;
    page << in.rdbuf();
    const std::string text = page.str();
    const auto start = text.find("<noscript>");
    ASSERT_NE(start, std::string::npos);
    const std::string inside = text.substr(start, text.find("</noscript>") - start);
    EXPECT_NE(inside.find("JavaScript is needed"), std::string::npos) << inside;
    EXPECT_NE(inside.find("class=\"notice\""), std::string::npos) << inside;
}

TEST(Page, LoadsOnceAndQuietlyUnderACarefulHostsPolicyAndAnyTypeForItsCode) {
    const std::vector<std::string> cases[] = {
        {},
        {"--policy", "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"},
        {"--wasm-type", "application/octet-stream"},
        {"--policy", "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'", "--wasm-type",
         "application/octet-stream"},
    };
    for (const auto& options : cases) {
        TPage page(Desktop, options);
        ASSERT_TRUE(page.Ready()) << json(options).dump();
        page.Send({{"op", "key"}, {"code", "ArrowRight"}});
        // The service worker registers and fills its cache once the page has loaded.
        const json worker = page.Send({{"op", "serviceWorker"}});
        EXPECT_TRUE(worker.value("controlled", false)) << json(options).dump() << worker.dump();
        page.Send({{"op", "settle"}});
        const json heard = page.Send({{"op", "console"}});
        EXPECT_TRUE(heard["messages"].empty()) << json(options).dump() << heard.dump();
        EXPECT_TRUE(heard["violations"].empty()) << json(options).dump() << heard.dump();
        EXPECT_EQ(heard["wasmRequests"], 1) << json(options).dump() << heard.dump();
        EXPECT_EQ(page.Errors(), "") << json(options).dump();
    }
}

TEST(Page, IsInstallableWithItsOwnIconAlsoItsFavicon) {
    TPage page(Desktop);
    ASSERT_TRUE(page.Ready());
    const json found = page.Send({{"op", "manifest"}});
    const json& manifest = found["manifest"];
    EXPECT_EQ(manifest["name"], page.Shown()["title"]);
    EXPECT_EQ(manifest["short_name"], manifest["name"]);
    for (const char* relative : {"start_url", "scope"}) {
        const std::string url = manifest[relative];
        EXPECT_TRUE(url.find(':') == std::string::npos && !url.starts_with("/")) << url;
    }
    EXPECT_EQ(manifest["display"], "standalone");
    EXPECT_EQ(manifest["background_color"], "#efefef");
    EXPECT_EQ(manifest["theme_color"], "#efefef");
    EXPECT_EQ(found["icons"], json::parse(R"([{"sizes": "192x192", "width": 192, "height": 192},
                                              {"sizes": "512x512", "width": 512, "height": 512}])"));
    EXPECT_EQ(found["favicon"], "icon-192.png");
}

// Waits until the focus is on the licence link, or until it is not.
testing::AssertionResult FocusOnTheLink(TPage& page, bool on) {
    return Verdict(WaitFor(kShowDeadline, [&] {
        const json shown = page.Shown();
        if ((shown["focused"] == "Licence (MIT)") == on)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the focus " << (on ? "on" : "off")
                                  << " the licence link; saw " << shown["focused"].dump();
    }));
}

TEST(Page, TabReachesTheLicenceAndComesBackWhileTheToysKeysWorkWherever) {
    TPage page(Desktop);
    ASSERT_TRUE(page.Ready());
    page.Send({{"op", "key"}, {"code", "Tab"}});
    EXPECT_TRUE(FocusOnTheLink(page, true));
    // The toy's keys work with the focus on the link, and the toy had Tab's key-down too.
    const std::optional<TPixels> before = page.Client();
    ASSERT_TRUE(before);
    EXPECT_TRUE(TankMovesUp(page, *before));
    EXPECT_TRUE(FocusOnTheLink(page, true));
    // On past the page's last link, and back, where the driver can follow the focus out of the
    // page; where it cannot, the test says why in its report.
    if (const char* why = Lacks(kEngine, TEngineAbility::TabbingOutOfThePage)) {
        RecordProperty("unchecked", std::string("Tab out of the page and back: ") + why);
        EXPECT_EQ(page.Count("Tab"), 1u);
        return;
    }
    page.Send({{"op", "key"}, {"code", "Tab"}});
    EXPECT_TRUE(FocusOnTheLink(page, false));
    page.Send({{"op", "key"}, {"code", "Tab"}, {"shift", true}});
    EXPECT_TRUE(FocusOnTheLink(page, true));
    EXPECT_EQ(page.Count("Tab"), 3u);
}

// The licence shows as text, and back from it, out of the back/forward cache, the client area
// shows the toy as it was at once: the tank where it was driven, with no key since.
TEST(Page, TheLicenceLinkShowsItsTextAndBackTheToyIsShownAtOnce) {
    TPage page(Desktop);
    ASSERT_TRUE(page.Ready());
    const std::optional<TPixels> start = page.Client();
    ASSERT_TRUE(start);
    ASSERT_TRUE(TankMovesUp(page, *start));
    const TPoint driven = Survey(*start, IsGreen).TopLeft - TPoint{0, 4};

    const json licence = page.Send({{"op", "followLicence"}});
    EXPECT_EQ(licence["type"], "text/plain") << licence.dump();
    EXPECT_TRUE(licence["text"].get<std::string>().starts_with("MIT License")) << licence.dump();

    const json back = page.Send({{"op", "back"}});
    EXPECT_EQ(back["restored"], true) << "expected the page kept in the back/forward cache";
    EXPECT_TRUE(TankShownAt(page, driven));
}

TEST(Page, TheCanvasAndTheErrorBoxHaveRolesAndNames) {
    TPage page(Desktop);
    ASSERT_TRUE(page.Ready());
    const json names = page.Send({{"op", "names"}});
    EXPECT_EQ(names["canvas"]["role"], "img");
    EXPECT_FALSE(names["canvas"]["name"].get<std::string>().empty());
    EXPECT_EQ(names["errorBox"]["labelledBy"], "error-box-caption");
}

TEST(Page, EachPicturePixelIsTheSameWholeNumberOfDevicePixels) {
    if (const char* why = Lacks(kEngine, TEngineAbility::AnyDevicePixelRatio))
        GTEST_SKIP() << why;
    const struct {
        double ratio;
        int scale;
    } cases[] = {{1, 1}, {1.5, 1}, {2, 2}, {3, 3}, {1.25, 1}};
    // The tank's green at one device pixel each, as the first case shows it.
    TPoint green;
    for (const auto& c : cases) {
        TPage page({696, 480, c.ratio, false});
        ASSERT_TRUE(page.Ready());
        // The tank, in device pixels as the screen shows them.
        const std::optional<TPixels> shot =
            page.Look({{"op", "lookDevice"}, {"x", 0}, {"y", 0}, {"width", 300}, {"height", 200}});
        ASSERT_TRUE(shot);
        const TShadeSurvey tank = Survey(*shot, IsGreen);
        const TPoint size = tank.BottomRight - tank.TopLeft + TPoint{1, 1};
        if (c.ratio == 1)
            green = size;
        EXPECT_EQ(size, (TPoint{green.X * c.scale, green.Y * c.scale}))
            << c.ratio << " " << tank.Describe("green");
        // Scale by scale blocks of one colour: no column or row of a picture pixel is wider.
        int uneven = 0;
        for (int y = tank.TopLeft.Y; y <= tank.BottomRight.Y; ++y)
            for (int x = tank.TopLeft.X; x <= tank.BottomRight.X; ++x) {
                const int blockX = tank.TopLeft.X + (x - tank.TopLeft.X) / c.scale * c.scale;
                const int blockY = tank.TopLeft.Y + (y - tank.TopLeft.Y) / c.scale * c.scale;
                uneven += shot->At(x, y) == shot->At(blockX, blockY) ? 0 : 1;
            }
        EXPECT_EQ(uneven, 0) << c.ratio;
    }
}

} // namespace
