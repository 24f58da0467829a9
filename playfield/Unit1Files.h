#pragma once

#include "EmbeddedFile.h"

#include <span>

// Form1's design data and its pictures, built into the program.
std::span<const TEmbeddedFile> Unit1Files();
