#pragma once

#include "Waiting.h"

#include <chrono>
#include <string>

// Tries check period apart until it passes. Throws std::runtime_error, naming what and saying what
// the last try saw, when the deadline passes first, and TInterrupted once the probe is interrupted.
void Await(const std::string& what, std::chrono::milliseconds deadline,
           std::chrono::microseconds period, const kit::TCheck& check);
