#pragma once

#include "TShiftState.h"
#include "Types.h"

#include <functional>

class TObject;

// An event with nothing to tell but who sent it.
using TNotifyEvent = std::function<void(TObject* Sender)>;
// A key-down event: the virtual-key code, which a handler may change to consume the key, and
// the modifier keys held.
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
