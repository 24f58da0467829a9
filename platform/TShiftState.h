#pragma once

#include <cstdint>
#include <initializer_list>

// The modifier keys and mouse buttons held during a key event.
enum class TShiftKey : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle };

class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftKey> keys) {
        for (TShiftKey key : keys)
            Include(key);
    }

    constexpr bool Contains(TShiftKey key) const { return (m_bits & Bit(key)) != 0; }
    constexpr void Include(TShiftKey key) { m_bits |= Bit(key); }
    friend constexpr bool operator==(TShiftState, TShiftState) = default;

private:
    static constexpr std::uint8_t Bit(TShiftKey key) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(key));
    }

    std::uint8_t m_bits{0};
};

// What a key-down carries on every platform: the modifier keys held, and never the mouse's
// buttons, of which a browser's key events tell nothing.
constexpr TShiftState KeyShiftState(bool shift, bool alt, bool ctrl) {
    TShiftState state;
    if (shift)
        state.Include(TShiftKey::ssShift);
    if (alt)
        state.Include(TShiftKey::ssAlt);
    if (ctrl)
        state.Include(TShiftKey::ssCtrl);
    return state;
}
