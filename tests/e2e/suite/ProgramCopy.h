#pragma once

#include "ToyDriver.h"

#include <filesystem>

// The program a driver starts for options: the program itself, or a copy of it under the name
// asked for, made in folder.
std::filesystem::path ProgramToStart(const TStartOptions& options,
                                     const std::filesystem::path& folder);
