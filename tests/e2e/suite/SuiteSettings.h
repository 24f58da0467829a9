#pragma once

#include <filesystem>
#include <string_view>

// What a behaviour suite's test program is told on its command line, after GoogleTest's own
// options, each as --NAME=VALUE: the programs it starts (--toy, --refusing-timers, --far-places,
// the toy's two test builds), the file the shot's flight leaves its screenshot in (--screenshot),
// and what its driver asks for besides. ctest gives each test all of them; by hand, a test program
// started without them names what it lacks.

// Takes the settings from what GoogleTest left of the command line; throws on anything else.
void ReadSuiteSettings(int argc, char** argv);
// The setting's value; throws, naming it, where the command line did not give it.
std::filesystem::path SuiteSetting(std::string_view name);
