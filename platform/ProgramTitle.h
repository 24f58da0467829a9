#pragma once

#include <string>
#include <string_view>

// The application's title from the file the program was started from: the name without its
// folder (after the last '/' or '\\'), cut at its first full stop, its first character unchanged
// and the rest in lower case.
std::string TitleFromExeName(std::string_view exePath);

// The title of a program started with these arguments: from the name it was started under
// (argv[0]), or from "tanktoy" where the starter gave none.
std::string TitleFromArguments(int argc, const char* const argv[]);
