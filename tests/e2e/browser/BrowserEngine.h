#pragma once

// The browser engines the bridge drives the page in: Debian's Chromium, Firefox ESR and
// WebKitGTK, each through its own automation protocol.
enum class TBrowserEngine { Chromium, Firefox, WebKit };

// What a page test needs of the engine beyond a desktop browser window's keys and mouse.
enum class TEngineAbility {
    // Touch events from a touch screen's fingers, several at once.
    TouchScreen,
    // A phone's screen: touch alone, a coarse pointer, a page laid out as a phone's browser lays
    // it out, at three device pixels a CSS pixel.
    PhoneScreen,
    // The focus moved by Tab past the page's last link, out of the page.
    TabbingOutOfThePage,
    // A device pixel ratio of the test's choosing, fractional ones among them.
    AnyDevicePixelRatio,
    // A mouse wheel turned with Shift held, which the page takes across.
    ShiftedWheel,
};

// The bridge's name for the engine.
const char* NameOf(TBrowserEngine engine);
// Why the engine, as the bridge drives it, cannot do it; nullptr where it can.
const char* Lacks(TBrowserEngine engine, TEngineAbility ability);

// The engine this test program's build is for: BROWSER_ENGINE names it.
constexpr TBrowserEngine kEngine = TBrowserEngine::BROWSER_ENGINE;
