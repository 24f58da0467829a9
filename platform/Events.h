#pragma once

#include "TShiftState.h"
#include "Types.h"

#include <functional>

class TObject;

// An event with nothing to tell but who sent it.
using TNotifyEvent = std::function<void(TObject* Sender)>;
// A key-down event: the virtual-key code and the modifier keys held. The code comes by reference,
// as handlers are written, but a change to it does nothing: every key-down goes on to the
// system's own handling once the form's handler has had it.
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
