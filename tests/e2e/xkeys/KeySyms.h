#pragma once

#include "Pointer.h"
#include "ToyDriver.h"
#include "XTypes.h"

#include <span>
#include <vector>

// The suite's keys as X keysyms, for the drivers that press keys through XTEST: the X11 one, and
// the Wayland one, whose weston takes its keys from an X server.
kit::TKeySym KeySymOf(TKey key);
std::vector<kit::TKeySym> KeySymsOf(std::span<const TKey> keys);
// A notch of the wheel as the button the X server reports it as.
kit::TWheelButton WheelButtonOf(TWheel wheel);
