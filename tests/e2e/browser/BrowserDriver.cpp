#include "BrowserDriver.h"

#include "ProgramEnvironment.h"
#include "Waiting.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace kit;

// KeyboardEvent.code of each key: the physical key, as a US layout names it.
const char* CodeOf(TKey key) {
    switch (key) {
    case TKey::Up:
        return "ArrowUp";
    case TKey::Right:
        return "ArrowRight";
    case TKey::Down:
        return "ArrowDown";
    case TKey::Left:
        return "ArrowLeft";
    case TKey::Space:
        return "Space";
    case TKey::Return:
        return "Enter";
    case TKey::A:
        return "KeyA";
    case TKey::Shift:
        return "ShiftLeft";
    case TKey::Alt:
        return "AltLeft";
    case TKey::F4:
        return "F4";
    case TKey::F25:
        return "F25";
    case TKey::Calculator:
        return "LaunchApp2";
    }
    return "Unidentified";
}

nlohmann::json CodesOf(std::span<const TKey> keys) {
    nlohmann::json codes = nlohmann::json::array();
    for (TKey key : keys)
        codes.push_back(CodeOf(key));
    return codes;
}

// The page to open: a file, and the query after a '?' in what the suite names as the program.
std::pair<std::string, std::string> FileAndQuery(const std::filesystem::path& program) {
    const std::string text = program.string();
    const auto mark = text.find('?');
    if (mark == std::string::npos)
        return {text, ""};
    return {text.substr(0, mark), text.substr(mark)};
}

// A page parameter's value, percent-encoded but for the characters a URL leaves as they are.
std::string Encoded(const std::string& value) {
    std::string encoded;
    for (const char c : value) {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-._~", c)) {
            encoded += c;
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
        encoded += escape;
    }
    return encoded;
}

// The test build of the page takes the far-places variant's arguments, the tank's left and top,
// as parameters, and the name of a copy of the program as the name it runs under.
std::string QueryOf(const TStartOptions& options, std::string query) {
    std::vector<std::pair<std::string, std::string>> parameters;
    const char* names[] = {"left", "top"};
    for (std::size_t i = 0; i < options.Arguments.size() && i < std::size(names); ++i)
        parameters.emplace_back(names[i], options.Arguments[i]);
    if (!options.CopyNamed.empty())
        parameters.emplace_back("name", options.CopyNamed);
    for (const auto& [name, value] : parameters)
        query += (query.empty() ? "?" : "&") + name + "=" + Encoded(value);
    return query;
}

// A command that cannot fail unless the bridge has gone, which every test then sees as the
// program ended: said here too, at the command that found it.
void Expect(const TOutcome& sent) {
    if (!sent)
        ADD_FAILURE() << sent.Message();
}

// The caption's line and the canvas below it, from the page's top-left corner to the canvas's
// bottom-right one: the size of the browser window's inner part that they fill. The line spans
// the page, above any touch keys beside the canvas too; what stands over the canvas is the frame.
std::optional<TPoint> PageSize(const nlohmann::json& page) {
    const nlohmann::json& client = page.value("client", nlohmann::json());
    if (!client.is_object())
        return std::nullopt;
    return TPoint{static_cast<int>(client.value("x", 0.0) + client.value("width", 0.0)),
                  static_cast<int>(client.value("y", 0.0) + client.value("height", 0.0))};
}

// Each CSS pixel is three device pixels on the phone, as on many phones.
constexpr double kPhoneRatio = 3;

} // namespace

TOutcome TBrowserDriver::Start(const TStartOptions& options) {
    const auto [file, query] = FileAndQuery(options.Program);
    const TLayout layout = ReadLayout(TANKTOY_DESIGN);
    const bool phone = m_screen == TScreen::Phone;
    // On a desktop, the browser's window as large as the toy's window is, frame included.
    const TPoint screen = m_kept.value_or(phone ? PhoneScreen : layout.WindowSize);
    m_bridge.emplace(TBridge::TStart{
        .Arguments = {"--engine", NameOf(m_engine), "--page", file, "--query",
                      QueryOf(options, query), "--width", std::to_string(screen.X), "--height",
                      std::to_string(screen.Y), "--ratio", std::to_string(phone ? kPhoneRatio : 1),
                      "--touch", phone ? "1" : "0"},
        // The browser's profile, made in the temporary folder, goes with the scratch folder
        // even where the browser is killed.
        .Environment =
            ProgramEnvironment(m_scratch.Path(), {"TMPDIR=" + m_scratch.Path().string()}),
        .Output = m_scratch.Path() / "page.out",
        .Errors = m_scratch.Path() / "page.err",
    });
    if (TOutcome ready = m_bridge->Ready(); !ready || !phone || m_kept)
        return ready;
    // A phone's own screen shows less than the panel reaches (569 x 385): a client area of
    // 390 x 686 upright, 647 x 367 on its side. The checks that watch the whole panel see it as a
    // window at its design size shows it, so the screen is then made that large, as a window's
    // frame is dragged, with the touch keys beside the client area.
    return FitWindow(layout.WindowSize);
}

TOutcome TBrowserDriver::FitWindow(TPoint outer) {
    const auto page = Page();
    if (!page)
        return TOutcome::Failed() << "no page to fit to the window's size";
    const int caption = static_cast<int>(page->value("client", nlohmann::json()).value("y", 0.0));
    return ResizeClient({outer.X, outer.Y - caption});
}

std::vector<TBrowserDriver::TKeyDownSeen> TBrowserDriver::KeyDownsSeen() {
    TBridge::TReply reply;
    Expect(m_bridge->Send({{"op", "keyDownsSeen"}}, reply));
    std::vector<TKeyDownSeen> keyDowns;
    for (const nlohmann::json& seen : reply.Fields.value("seen", nlohmann::json::array()))
        keyDowns.push_back({.Code = seen.value("code", std::string()),
                            .FromKeyboard = seen.value("trusted", false)});
    return keyDowns;
}

std::optional<int> TBrowserDriver::FingerDown(TPoint place) {
    TBridge::TReply reply;
    const TOutcome sent =
        m_bridge->Send({{"op", "fingerDown"}, {"x", place.X}, {"y", place.Y}}, reply);
    Expect(sent);
    if (!sent)
        return std::nullopt;
    return reply.Fields.value("finger", 0);
}

void TBrowserDriver::FingerMove(int finger, TPoint place) {
    Expect(
        m_bridge->Send({{"op", "fingerMove"}, {"finger", finger}, {"x", place.X}, {"y", place.Y}}));
}

void TBrowserDriver::FingerUp(int finger) {
    Expect(m_bridge->Send({{"op", "fingerUp"}, {"finger", finger}}));
}

void TBrowserDriver::Tap(std::span<const TKey> keys) {
    Expect(m_bridge->Send({{"op", "tap"}, {"codes", CodesOf(keys)}}));
}

void TBrowserDriver::Chord(std::span<const TKey> keys) {
    Expect(m_bridge->Send({{"op", "chord"}, {"codes", CodesOf(keys)}}));
}

void TBrowserDriver::Hold(TKey key) {
    Expect(m_bridge->Send({{"op", "hold"}, {"code", CodeOf(key)}}));
}

void TBrowserDriver::Release(TKey) {
    Expect(m_bridge->Send({{"op", "release"}}));
}

std::optional<int> TBrowserDriver::KeyDownsDelivered() {
    TBridge::TReply reply;
    if (!m_bridge->Send({{"op", "keyDowns"}}, reply))
        return std::nullopt;
    return reply.Fields.value("count", 0);
}

std::optional<TWindowFacts> TBrowserDriver::Window() {
    const auto page = Page();
    if (!page)
        return std::nullopt;
    const std::optional<TPoint> outer = PageSize(*page);
    if (!outer)
        return std::nullopt;
    return TWindowFacts{.Count = page->value("pages", 0),
                        .Title = page->value("caption", std::string()),
                        .Names = {page->value("title", std::string())},
                        .OuterSize = *outer,
                        // The tab shows the page's title, which is its name above.
                        .TaskBarName = std::nullopt};
}

std::optional<TPixels> TBrowserDriver::Client() {
    return Look({{"op", "look"}, {"whole", true}});
}

std::optional<TPixels> TBrowserDriver::ClientPart(TPoint place, TPoint size) {
    return Look(
        {{"op", "look"}, {"x", place.X}, {"y", place.Y}, {"width", size.X}, {"height", size.Y}});
}

std::optional<TPixels> TBrowserDriver::Screenshot() {
    return Look({{"op", "screenshot"}});
}

const char* TBrowserDriver::LooksMayLag() const {
    return "a look is a copy of the frame the browser last composited, which holds the canvas as "
           "the page last handed it to the compositor: a frame behind at best, and on a busy "
           "machine, where the page's thread waits its turn, long after the page drew it";
}

TOutcome TBrowserDriver::Settled() {
    return m_bridge->Send({{"op", "settle"}});
}

TOutcome TBrowserDriver::ResizeClient(TPoint size) {
    return m_bridge->Send({{"op", "resize"}, {"width", size.X}, {"height", size.Y}});
}

void TBrowserDriver::ClickClient(TPoint place) {
    Expect(m_bridge->Send({{"op", "click"}, {"x", place.X}, {"y", place.Y}}));
}

void TBrowserDriver::TurnWheel(TPoint place, TWheel wheel, bool shift) {
    // A browser reports a notch of a mouse's wheel in pixels, as many as its own scrolling takes
    // for a notch on that system, and the page scrolls them as they come, as it does a
    // touchpad's: the notch is sent as the 24 pixels a notch scrolls on the desktops.
    constexpr int notch = 24;
    const int across = wheel == TWheel::Right ? notch : wheel == TWheel::Left ? -notch : 0;
    const int down = wheel == TWheel::Down ? notch : wheel == TWheel::Up ? -notch : 0;
    Expect(m_bridge->Send({{"op", "wheel"},
                           {"x", place.X},
                           {"y", place.Y},
                           {"deltaX", across},
                           {"deltaY", down},
                           {"shift", shift}}));
}

std::optional<TErrorBoxFacts> TBrowserDriver::ErrorBox() {
    const auto page = Page();
    if (!page || !(*page)["errorBox"].is_object())
        return std::nullopt;
    const nlohmann::json& box = (*page)["errorBox"];
    // A modal dialog stands over the whole page, and the page takes no input while it is up.
    return TErrorBoxFacts{.Caption = box.value("caption", std::string()),
                          .OverToyWindow = box.value("modal", false)};
}

TOutcome TBrowserDriver::ErrorBoxFocused() {
    return WaitFor(kShowDeadline, [&] {
        const auto page = Page();
        if (page && (*page)["errorBox"].is_object() && (*page)["errorBox"].value("focused", false))
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the error box to have the keyboard; saw "
                                  << (page ? page->dump() : std::string("no page"));
    });
}

TOutcome TBrowserDriver::FocusToy() {
    // A click beside the panel, which the tests look at, gives the page the keyboard back; the
    // toy takes no notice of it. On a phone it is a finger's tap, which moves no focus: the touch
    // keys send their key-downs to the page's window wherever the focus is.
    return m_bridge->Send({{"op", "click"}, {"x", 4}, {"y", 4}});
}

TOutcome TBrowserDriver::Close() {
    // The user closes the tab; the bridge then ends with status 0.
    return m_bridge->Send({{"op", "close"}});
}

const char* TBrowserDriver::Lacks(TAbility ability) const {
    switch (ability) {
    case TAbility::PlacingItsWindow:
        return "the browser's window is the user's to place: a page cannot place it";
    case TAbility::DestroyingTheWindowFromOutside:
        return "no other program can close a page's tab";
    case TAbility::LosingItsDisplayServer:
        return "a page has no display server of its own: its browser killed would test the "
               "bridge, not the page";
    case TAbility::TurningAWheel:
        // Chromium's phone emulation also scales a wheel's pixels by a factor of its own.
        if (m_screen == TScreen::Phone)
            return "a phone's touch screen has no mouse wheel";
        return ::Lacks(m_engine, TEngineAbility::ShiftedWheel);
    }
    return nullptr;
}

std::optional<nlohmann::json> TBrowserDriver::Page() {
    TBridge::TReply reply;
    if (!m_bridge->Send({{"op", "page"}}, reply))
        return std::nullopt;
    return reply.Fields;
}

std::optional<TPixels> TBrowserDriver::Look(const nlohmann::json& command) {
    TBridge::TReply reply;
    if (!m_bridge->Send(command, reply))
        return std::nullopt;
    return PixelsOf(reply);
}

// The suite's driver: BROWSER_ENGINE and BROWSER_SCREEN name the engine and the screen this
// suite's build is for.
std::unique_ptr<TToyDriver> MakeDriver() {
    return std::make_unique<TBrowserDriver>(kEngine, TBrowserDriver::TScreen::BROWSER_SCREEN);
}
