#pragma once

#include "TPixels.h"

#include <filesystem>

// Writes the picture as a 24-bit uncompressed BMP file.
// Throws std::runtime_error when the file cannot be written.
void WriteBmp(const TPixels& picture, const std::filesystem::path& path);
