#pragma once

#include "Pixels.h"

#include <filesystem>

namespace kit {

// Writes pixels to a PNG file, through a PPM file beside it that ImageMagick's convert turns into
// the PNG; scratch is where convert runs. Throws std::runtime_error when that fails.
void WritePng(const TPixels& pixels, const std::filesystem::path& path,
              const std::filesystem::path& scratch);

} // namespace kit
