#pragma once

#include <string>
#include <string_view>

// The text of the default error report: a full stop is added when the text is not empty and its
// last character sorts after the full stop (letters and digits do; "!", ")" and a blank do not).
std::string WithFullStop(std::string_view text);
