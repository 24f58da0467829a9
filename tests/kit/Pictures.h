#pragma once

#include "Pixels.h"
#include "ToyModel.h"

#include <array>
#include <filesystem>
#include <string>

namespace kit {

using TDirection = TToyModel::TDirection;

// The toy's five pictures as committed, read from their BMP files.
class TPictures {
public:
    // Throws when a picture cannot be read.
    explicit TPictures(const std::filesystem::path& folder);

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

} // namespace kit
