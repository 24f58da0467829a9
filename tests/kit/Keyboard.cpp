#include "Keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kit {

void TKeyboard::Send(KeySym key, bool down) {
    XTestFakeKeyEvent(m_display.Get(), CodeOf(key), down ? True : False, CurrentTime);
}

void TKeyboard::Tap(std::span<const TKeySym> keys) {
    for (KeySym key : keys) {
        Send(key, true);
        Send(key, false);
    }
    m_display.Sync();
}

void TKeyboard::Chord(std::span<const TKeySym> keys) {
    for (KeySym key : keys)
        Send(key, true);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        Send(*key, false);
    m_display.Sync();
}

void TKeyboard::Down(KeySym key) {
    Send(key, true);
    m_display.Sync();
}

void TKeyboard::Up(KeySym key) {
    Send(key, false);
    m_display.Sync();
}

unsigned char TKeyboard::CodeOf(TKeySym keysym) const {
    if (const auto bound = m_bound.find(keysym); bound != m_bound.end())
        return bound->second;
    const KeyCode code = XKeysymToKeycode(m_display.Get(), keysym);
    if (code == 0)
        throw std::runtime_error("no key gives the keysym " +
                                 std::string(XKeysymToString(keysym) ? XKeysymToString(keysym)
                                                                     : std::to_string(keysym)));
    return code;
}

void TKeyboard::Bind(KeySym keysym) {
    if (XKeysymToKeycode(m_display.Get(), keysym) != 0 || m_bound.contains(keysym))
        return;
    int first = 0;
    int last = 0;
    XDisplayKeycodes(m_display.Get(), &first, &last);
    int perKey = 0;
    const std::unique_ptr<KeySym, int (*)(void*)> map(
        XGetKeyboardMapping(m_display.Get(), static_cast<KeyCode>(first), last - first + 1,
                            &perKey),
        XFree);
    for (int code = first; code <= last; ++code) {
        const KeySym* syms = map.get() + static_cast<std::ptrdiff_t>(code - first) * perKey;
        if (std::all_of(syms, syms + perKey, [](KeySym s) { return s == NoSymbol; })) {
            XChangeKeyboardMapping(m_display.Get(), code, 1, &keysym, 1);
            m_display.Sync();
            m_bound.emplace(keysym, static_cast<KeyCode>(code));
            return;
        }
    }
    throw std::runtime_error("no free key to bind a keysym to");
}

void TKeyboard::AutoRepeat(std::chrono::milliseconds delay, std::chrono::milliseconds interval) {
    XAutoRepeatOn(m_display.Get());
    XkbSetAutoRepeatRate(m_display.Get(), XkbUseCoreKbd, static_cast<unsigned>(delay.count()),
                         static_cast<unsigned>(interval.count()));
    m_display.Sync();
}

} // namespace kit
