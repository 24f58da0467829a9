#pragma once

#include <string>
#include <string_view>

// The application's title from the file the program was started from: the name without its
// folder (after the last '/' or '\\'), cut at its first full stop, its first character unchanged
// and the rest in lower case.
std::string TitleFromExeName(std::string_view exePath);

// The text of the default error report: a full stop is added when the text is not empty and its
// last character sorts after the full stop (letters and digits do; "!", ")" and a blank do not).
std::string WithFullStop(std::string_view text);
