#pragma once

#include "TWindowSystem.h"

#include <memory>

// Wraps a shell's window system so that each error box, as it is shown, is noted on standard
// output from what the box itself shows:
//   error box "CAPTION": "TEXT", error icon, buttons: OK
// The end-to-end tests read the notes. Each shell's test builds define it over their own boxes.
std::unique_ptr<TWindowSystem> WithErrorBoxNotes(std::unique_ptr<TWindowSystem> shells);
