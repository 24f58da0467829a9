#pragma once

#include "EmbeddedFile.h"

#include <span>

// The pictures' application icon, built into the program: icon-192.png.
std::span<const TEmbeddedFile> AppIconFiles();
