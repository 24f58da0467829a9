#include "BrowserEngine.h"

const char* NameOf(TBrowserEngine engine) {
    switch (engine) {
    case TBrowserEngine::Chromium:
        return "chromium";
    case TBrowserEngine::Firefox:
        return "firefox";
    case TBrowserEngine::WebKit:
        return "webkit";
    }
    return "chromium";
}

namespace {

const char* FirefoxLacks(TEngineAbility ability) {
    switch (ability) {
    case TEngineAbility::PhoneScreen:
        return "Firefox's WebDriver BiDi makes no phone of a desktop's window: its pointer stays "
               "a fine one, so the page lays itself out for a desktop";
    case TEngineAbility::TabbingOutOfThePage:
        return "Firefox's WebDriver BiDi sends keys to the page alone, never to the browser's "
               "controls, where Tab past the page's last link puts the focus";
    case TEngineAbility::TouchScreen:
    case TEngineAbility::AnyDevicePixelRatio:
    case TEngineAbility::ShiftedWheel:
        return nullptr;
    }
    return nullptr;
}

const char* WebKitLacks(TEngineAbility ability) {
    switch (ability) {
    case TEngineAbility::TouchScreen:
    case TEngineAbility::PhoneScreen:
        return "WebKitGTK's WebDriver sends a touch pointer's actions as the mouse's: the page "
               "gets no touch events";
    case TEngineAbility::AnyDevicePixelRatio:
        return "WebKitGTK's WebDriver sets no device pixel ratio: a WebKitGTK window takes its "
               "scale from the display, in whole numbers";
    case TEngineAbility::TabbingOutOfThePage:
        return "MiniBrowser's automation window has no browser controls for Tab to reach past "
               "the page: the focus goes round the page's own";
    case TEngineAbility::ShiftedWheel:
        return "WebKitGTK's WebDriver turns the wheel with no modifier: Shift held beside it "
               "reaches the page as a plain turn, down and not across";
    }
    return nullptr;
}

} // namespace

const char* Lacks(TBrowserEngine engine, TEngineAbility ability) {
    switch (engine) {
    case TBrowserEngine::Chromium:
        return nullptr;
    case TBrowserEngine::Firefox:
        return FirefoxLacks(ability);
    case TBrowserEngine::WebKit:
        return WebKitLacks(ability);
    }
    return nullptr;
}
