#pragma once

#include "Drawing.h"

#include <filesystem>

// Writes the picture as a PNG file with a palette of its colours, compressed as far as libpng
// goes: the icons are a few flat colours. Throws std::runtime_error when the picture has more
// than 256 colours or the file cannot be written.
void WritePng(const TDrawing& picture, const std::filesystem::path& path);
