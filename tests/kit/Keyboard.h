#pragma once

#include "Display.h"
#include "XTypes.h"

#include <chrono>
#include <initializer_list>
#include <map>
#include <span>

namespace kit {

// The X server's keyboard, driven as a user would through XTEST: key events go to the window
// that has the focus.
class TKeyboard {
public:
    explicit TKeyboard(const TDisplay& display) : m_display(display) {}

    // Presses and releases each key in turn, all sent at once; returns once the server has
    // handled them.
    void Tap(std::span<const TKeySym> keys);
    void Tap(std::initializer_list<TKeySym> keys) { Tap(std::span(keys.begin(), keys.size())); }
    // Presses the keys in order and releases them in the reverse order, as a key with modifiers.
    void Chord(std::span<const TKeySym> keys);
    void Chord(std::initializer_list<TKeySym> keys) { Chord(std::span(keys.begin(), keys.size())); }
    void Down(TKeySym key);
    void Up(TKeySym key);

    // Makes sure some key gives keysym, binding it to a key that gives nothing otherwise. Throws
    // std::runtime_error when no key is free.
    void Bind(TKeySym keysym);
    // Turns the server's auto-repeat on for every key: after delay, a key-down every interval.
    void AutoRepeat(std::chrono::milliseconds delay, std::chrono::milliseconds interval);

    // The key that gives keysym; throws std::runtime_error when there is none.
    unsigned char CodeOf(TKeySym keysym) const;

private:
    void Send(TKeySym key, bool down);

    const TDisplay& m_display;
    // Xlib's own table of keys is not updated until it reads the server's news of the change.
    std::map<TKeySym, unsigned char> m_bound;
};

} // namespace kit
