#pragma once

#include "Outcome.h"

#include <chrono>
#include <functional>

namespace kit {

using namespace std::chrono_literals;

// Deadlines for what a real window does: generous, as the machine may be busy.
constexpr std::chrono::milliseconds kStartDeadline = 30s;
constexpr std::chrono::milliseconds kShowDeadline = 10s;
constexpr std::chrono::milliseconds kExitDeadline = 15s;

using TCheck = std::function<TOutcome()>;

// Tries check a few milliseconds apart until it passes or the deadline has passed. The failure
// says what the last try saw.
TOutcome WaitFor(std::chrono::milliseconds deadline, const TCheck& check);

} // namespace kit
