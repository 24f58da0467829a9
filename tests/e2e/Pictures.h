#pragma once

#include "Pixels.h"
#include "ToyModel.h"

#include <array>
#include <string>

// The toy's five pictures as committed, read from their BMP files.
class TPictures {
public:
    // Throws std::runtime_error when a picture cannot be read.
    TPictures();

    const TPixels& Tank(TFacing facing) const { return m_tanks[Index(facing)]; }
    const TPixels& Shot() const { return m_shot; }
    // The file's name, such as "gt2.bmp (facing right)".
    static std::string NameOf(TFacing facing);

private:
    static std::size_t Index(TFacing facing) { return static_cast<std::size_t>(facing); }

    std::array<TPixels, 4> m_tanks;
    TPixels m_shot;
};

// Writes pixels to a PNG file; throws std::runtime_error when it cannot.
void WritePng(const TPixels& pixels, const std::string& path);
