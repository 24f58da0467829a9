#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The whole environment a program is started with here: PATH, a UTF-8 locale, a home and
// runtime directory of its own under scratch, no session bus, none of the user's desktop or
// toolkit settings, the sanitizers' options, and DISPLAY when display is not empty.
std::vector<std::string> ProgramEnvironment(const std::filesystem::path& scratch,
                                            const std::string& display);
