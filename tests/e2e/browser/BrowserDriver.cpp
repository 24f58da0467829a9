// The web shell's driver: the page in Debian's Chromium, headless, held by the bridge (a node
// program on the DevTools protocol) with a browser profile of the test's own. The page is the
// window: its caption element above, its canvas the client area, the tab's title the name a
// desktop files it under. Keys go in as the keyboard's own events, by the physical key; looks are
// screenshots of the canvas's box, as the user sees it.
#include "Bridge.h"
#include "ProgramEnvironment.h"
#include "ScratchDirectory.h"
#include "ToyDriver.h"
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

std::optional<TPoint> PointOf(const nlohmann::json& box) {
    if (!box.is_object())
        return std::nullopt;
    return TPoint{static_cast<int>(box.value("width", 0.0)),
                  static_cast<int>(box.value("height", 0.0))};
}

class TBrowserDriver final : public TToyDriver {
public:
    // Chromium sends any key by its code, so no key needs binding.
    void BindKeys(std::span<const TKey>) override {}

    TOutcome Start(const TStartOptions& options) override {
        const auto [file, query] = FileAndQuery(options.Program);
        const TLayout layout = ReadLayout(TANKTOY_DESIGN);
        // The browser's window as large as the toy's window is on a desktop, frame included.
        m_bridge.emplace(TBridge::TStart{
            .Arguments = {"--page", file, "--query", QueryOf(options, query), "--width",
                          std::to_string(layout.WindowSize.X), "--height",
                          std::to_string(layout.WindowSize.Y)},
            // The browser's profile, made in the temporary folder, goes with the scratch folder
            // even where the browser is killed.
            .Environment =
                ProgramEnvironment(m_scratch.Path(), {"TMPDIR=" + m_scratch.Path().string()}),
            .Output = m_scratch.Path() / "page.out",
            .Errors = m_scratch.Path() / "page.err",
        });
        return m_bridge->Ready();
    }

    TChildProcess& Process() override { return m_bridge->Process(); }
    const std::filesystem::path& Scratch() const override { return m_scratch.Path(); }

    void Tap(std::span<const TKey> keys) override {
        Expect(m_bridge->Send({{"op", "tap"}, {"codes", CodesOf(keys)}}));
    }
    void Chord(std::span<const TKey> keys) override {
        Expect(m_bridge->Send({{"op", "chord"}, {"codes", CodesOf(keys)}}));
    }
    void Hold(TKey key) override {
        Expect(m_bridge->Send({{"op", "hold"}, {"code", CodeOf(key)}}));
    }
    void Release(TKey) override { Expect(m_bridge->Send({{"op", "release"}})); }
    std::optional<int> KeyDownsDelivered() override {
        TBridge::TReply reply;
        if (!m_bridge->Send({{"op", "keyDowns"}}, reply))
            return std::nullopt;
        return reply.Fields.value("count", 0);
    }

    std::optional<TWindowFacts> Window() override {
        const auto page = Page();
        if (!page)
            return std::nullopt;
        const std::optional<TPoint> client = PointOf(page->value("client", nlohmann::json()));
        if (!client)
            return std::nullopt;
        return TWindowFacts{.Count = page->value("pages", 0),
                            .Title = page->value("caption", std::string()),
                            .Names = {page->value("title", std::string())},
                            .OuterSize = PageSize(*page),
                            // The tab shows the page's title, which is its name above.
                            .TaskBarName = std::nullopt};
    }
    std::optional<TPixels> Client() override { return Look({{"op", "look"}, {"whole", true}}); }
    std::optional<TPixels> ClientPart(TPoint place, TPoint size) override {
        return Look({{"op", "look"},
                     {"x", place.X},
                     {"y", place.Y},
                     {"width", size.X},
                     {"height", size.Y}});
    }
    std::optional<TPixels> Screenshot() override { return Look({{"op", "screenshot"}}); }
    const char* LooksMayLag() const override {
        return "a look is a copy of the frame Chromium last composited, which holds the canvas as "
               "the page last handed it to the compositor: a frame behind at best, and on a busy "
               "machine, where the page's thread waits its turn, long after the page drew it";
    }
    TOutcome Settled() override { return m_bridge->Send({{"op", "settle"}}); }
    TOutcome ResizeClient(TPoint size) override {
        return m_bridge->Send({{"op", "resize"}, {"width", size.X}, {"height", size.Y}});
    }
    void ClickClient(TPoint place) override {
        Expect(m_bridge->Send({{"op", "click"}, {"x", place.X}, {"y", place.Y}}));
    }

    std::optional<TErrorBoxFacts> ErrorBox() override {
        const auto page = Page();
        if (!page || !(*page)["errorBox"].is_object())
            return std::nullopt;
        const nlohmann::json& box = (*page)["errorBox"];
        // A modal dialog stands over the whole page, and the page takes no input while it is up.
        return TErrorBoxFacts{.Caption = box.value("caption", std::string()),
                              .OverToyWindow = box.value("modal", false)};
    }
    TOutcome ErrorBoxFocused() override {
        return WaitFor(kShowDeadline, [&] {
            const auto page = Page();
            if (page && (*page)["errorBox"].is_object() &&
                (*page)["errorBox"].value("focused", false))
                return TOutcome::Passed();
            return TOutcome::Failed() << "expected the error box to have the keyboard; saw "
                                      << (page ? page->dump() : std::string("no page"));
        });
    }
    TOutcome FocusToy() override {
        // A click beside the panel, which the tests look at, gives the page the keyboard back;
        // the toy takes no notice of it.
        return m_bridge->Send({{"op", "click"}, {"x", 4}, {"y", 4}});
    }

    TOutcome Close() override {
        // The user closes the tab; the bridge then ends with status 0.
        return m_bridge->Send({{"op", "close"}});
    }
    const char* Lacks(TAbility ability) const override {
        switch (ability) {
        case TAbility::PlacingItsWindow:
            return "the browser's window is the user's to place: a page cannot place it";
        case TAbility::DestroyingTheWindowFromOutside:
            return "no other program can close a page's tab";
        case TAbility::LosingItsDisplayServer:
            return "a page has no display server of its own: its browser killed would test the "
                   "bridge, not the page";
        case TAbility::StartingOnAnUnheldDisplay:
            return "a page starts no program and names no display";
        }
        return nullptr;
    }

private:
    // A command that cannot fail unless the bridge has gone, which every test then sees as the
    // program ended: said here too, at the command that found it.
    static void Expect(const TOutcome& sent) {
        if (!sent)
            ADD_FAILURE() << sent.Message();
    }

    std::optional<nlohmann::json> Page() {
        TBridge::TReply reply;
        if (!m_bridge->Send({{"op", "page"}}, reply))
            return std::nullopt;
        return reply.Fields;
    }

    // The caption and the canvas together, from the page's top-left corner: the size of the
    // browser window's inner part that they fill.
    static TPoint PageSize(const nlohmann::json& page) {
        TPoint size;
        for (const char* name : {"captionBox", "client"}) {
            const nlohmann::json& box = page.value(name, nlohmann::json());
            if (!box.is_object())
                continue;
            size.X =
                std::max(size.X, static_cast<int>(box.value("x", 0.0) + box.value("width", 0.0)));
            size.Y =
                std::max(size.Y, static_cast<int>(box.value("y", 0.0) + box.value("height", 0.0)));
        }
        return size;
    }

    std::optional<TPixels> Look(const nlohmann::json& command) {
        TBridge::TReply reply;
        if (!m_bridge->Send(command, reply))
            return std::nullopt;
        return PixelsOf(reply);
    }

    TScratchDirectory m_scratch;
    std::optional<TBridge> m_bridge;
};

} // namespace

std::unique_ptr<TToyDriver> MakeDriver() {
    return std::make_unique<TBrowserDriver>();
}
