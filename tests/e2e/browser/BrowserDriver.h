#pragma once

#include "Bridge.h"
#include "BrowserEngine.h"
#include "ScratchDirectory.h"
#include "ToyDriver.h"

#include <optional>
#include <string>
#include <vector>

// The web shell's driver: the page in one of Debian's browser engines (Chromium and Firefox
// headless, WebKitGTK on an X server of its own), held by the bridge (a node program on each
// engine's automation protocol) with a browser profile of the test's own. The page is the window:
// its caption element above, its canvas the client area, the tab's title the name a desktop files
// it under. Looks are screenshots of the canvas's box, as the user sees it.
//
// On a desktop, keys go in as the keyboard's own events, by the physical key. On a phone, a touch
// screen at three device pixels a CSS pixel, the arrows and the space bar are pressed by a finger
// on the page's touch keys and held by holding it there; a click is a finger's tap. The other
// keys, which have no touch key (letters, Shift, Return, ...), go in from a keyboard, as on a
// phone with one attached.
class TBrowserDriver final : public TToyDriver {
public:
    enum class TScreen { Desktop, Phone };
    // A phone held upright, in CSS pixels.
    static constexpr kit::TPoint PhoneScreen{390, 844};

    TBrowserDriver(TBrowserEngine engine, TScreen screen) : m_engine(engine), m_screen(screen) {}

    // Before Start: the page opens on a screen of this size, in CSS pixels, and keeps it. By
    // default the screen is made as large as the toy's window is on a desktop, frame included.
    void KeepScreen(kit::TPoint size) { m_kept = size; }
    // A key-down that the page's window saw: its KeyboardEvent.code, and whether the browser
    // made it of a keyboard's key, as it does not of the page's own touch keys.
    struct TKeyDownSeen {
        std::string Code;
        bool FromKeyboard{false};
    };
    // The key-downs the page's window has seen since this was last asked.
    std::vector<TKeyDownSeen> KeyDownsSeen();
    // A finger put on a point of the client area, which a finger's id then moves and lifts.
    std::optional<int> FingerDown(kit::TPoint place);
    void FingerMove(int finger, kit::TPoint place);
    void FingerUp(int finger);

    // The bridge sends each key by its code, so no key needs binding.
    void BindKeys(std::span<const TKey>) override {}
    kit::TOutcome Start(const TStartOptions& options) override;
    kit::TChildProcess& Process() override { return m_bridge->Process(); }
    const std::filesystem::path& Scratch() const override { return m_scratch.Path(); }

    void Tap(std::span<const TKey> keys) override;
    void Chord(std::span<const TKey> keys) override;
    void Hold(TKey key) override;
    void Release(TKey key) override;
    std::optional<int> KeyDownsDelivered() override;

    std::optional<TWindowFacts> Window() override;
    std::optional<kit::TPixels> Client() override;
    std::optional<kit::TPixels> ClientPart(kit::TPoint place, kit::TPoint size) override;
    std::optional<kit::TPixels> Screenshot() override;
    const char* LooksMayLag() const override;
    kit::TOutcome Settled() override;
    kit::TOutcome ResizeClient(kit::TPoint size) override;
    void ClickClient(kit::TPoint place) override;
    void TurnWheel(kit::TPoint place, TWheel wheel, bool shift) override;

    std::optional<TErrorBoxFacts> ErrorBox() override;
    kit::TOutcome ErrorBoxFocused() override;
    kit::TOutcome FocusToy() override;

    kit::TOutcome Close() override;
    const char* Lacks(TAbility ability) const override;

private:
    std::optional<nlohmann::json> Page();
    std::optional<kit::TPixels> Look(const nlohmann::json& command);
    // Sizes the screen so that the caption and the client area together are the toy's window's
    // outer size, whatever else the page shows beside them.
    kit::TOutcome FitWindow(kit::TPoint outer);

    TBrowserEngine m_engine;
    TScreen m_screen;
    std::optional<kit::TPoint> m_kept;
    kit::TScratchDirectory m_scratch;
    std::optional<TBridge> m_bridge;
};
