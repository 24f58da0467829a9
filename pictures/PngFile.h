#pragma once

#include "TPixels.h"

#include <filesystem>

// Writes the picture as a PNG file, by libpng, compressed as far as it goes: with a palette of its
// colours where it has 256 or fewer (the icons are a few flat colours), as 24-bit pixels where it
// has more (a screenshot). Throws std::runtime_error when the file cannot be written.
void WritePng(const TPixels& picture, const std::filesystem::path& path);
