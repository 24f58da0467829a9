#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kit {

// The whole environment a program is started with here, built from nothing: PATH, a UTF-8
// locale, a home and runtime directory of its own under scratch, no session bus, the sanitizers'
// options, and settings (NAME=value, such as the display to use). Nothing else of this process's
// environment reaches it: none of the user's desktop, toolkit or session settings.
std::vector<std::string> ProgramEnvironment(const std::filesystem::path& scratch,
                                            const std::vector<std::string>& settings = {});

} // namespace kit
