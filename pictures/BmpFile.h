#pragma once

#include "Image.h"

#include <filesystem>

// Writes an uncompressed 24-bit Windows BMP: bottom-up rows, each padded to 4 bytes.
// Throws std::runtime_error when the file cannot be written.
void writeBmp(const Image& picture, const std::filesystem::path& path);
