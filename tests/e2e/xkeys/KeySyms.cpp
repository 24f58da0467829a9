#include "KeySyms.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

kit::TKeySym KeySymOf(TKey key) {
    switch (key) {
    case TKey::Up:
        return XK_Up;
    case TKey::Right:
        return XK_Right;
    case TKey::Down:
        return XK_Down;
    case TKey::Left:
        return XK_Left;
    case TKey::Space:
        return XK_space;
    case TKey::Return:
        return XK_Return;
    case TKey::A:
        return XK_a;
    case TKey::Shift:
        return XK_Shift_L;
    case TKey::Alt:
        return XK_Alt_L;
    case TKey::F4:
        return XK_F4;
    case TKey::F25:
        return XK_F25;
    case TKey::Calculator:
        return XF86XK_Calculator;
    }
    return 0;
}

std::vector<kit::TKeySym> KeySymsOf(std::span<const TKey> keys) {
    std::vector<kit::TKeySym> syms;
    syms.reserve(keys.size());
    for (TKey key : keys)
        syms.push_back(KeySymOf(key));
    return syms;
}

kit::TWheelButton WheelButtonOf(TWheel wheel) {
    switch (wheel) {
    case TWheel::Up:
        return kit::TWheelButton::Up;
    case TWheel::Down:
        return kit::TWheelButton::Down;
    case TWheel::Left:
        return kit::TWheelButton::Left;
    case TWheel::Right:
        return kit::TWheelButton::Right;
    }
    return kit::TWheelButton::Down;
}
