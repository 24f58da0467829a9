#pragma once

#include "ModelView.h"
#include "Pixels.h"

#include <array>
#include <string>

// The toy's five pictures as committed, read from their BMP files.
class TPictures {
public:
    // Throws std::runtime_error when a picture cannot be read.
    TPictures();

    const TPixels& Tank(TDirection facing) const { return m_tanks[Index(facing)]; }
    const TPixels& Shot() const { return m_shot; }
    // The file's name, such as "gt2.bmp (facing right)".
    static std::string NameOf(TDirection facing);

private:
    // The model numbers the directions from 1, after None.
    static std::size_t Index(TDirection facing) { return static_cast<std::size_t>(facing) - 1; }

    std::array<TPixels, 4> m_tanks;
    TPixels m_shot;
};

// Writes pixels to a PNG file; throws std::runtime_error when it cannot.
void WritePng(const TPixels& pixels, const std::string& path);
