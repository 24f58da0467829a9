#pragma once

#include "Display.h"
#include "Pixels.h"

namespace kit {

// The buttons an X server reports a notch of the wheel as: turned up or down, tilted left or right.
enum class TWheelButton : unsigned { Up = 4, Down = 5, Left = 6, Right = 7 };

// The X server's pointer, driven as a user would through XTEST.
class TPointer {
public:
    explicit TPointer(const TDisplay& display) : m_display(display) {}

    // Moves the pointer to place on the screen; returns once the server has handled it.
    void MoveTo(TPoint place);
    // Presses and releases a button (1 is the left one) where the pointer stands.
    void Click(unsigned button = 1);
    void Click(TWheelButton notch) { Click(static_cast<unsigned>(notch)); }
    void Press(unsigned button = 1);
    void Release(unsigned button = 1);

private:
    const TDisplay& m_display;
};

} // namespace kit
