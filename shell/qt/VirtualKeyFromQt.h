#pragma once

#include "TShiftState.h"
#include "Types.h"
#include "VirtualKeys.h"

#include <QKeyEvent>
#include <optional>

// The Windows virtual-key code of a Qt key, with the keypad flag taken into account; nothing for a
// key that has no such code.
std::optional<Word> VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The modifier keys held, as the layer's shift state of a key-down.
TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers);

// For a real event: VirtualKeyFromQt(key(), modifiers()), or VK_NO_WINDOWS_CODE.
Word VirtualKeyOf(const QKeyEvent& event);
