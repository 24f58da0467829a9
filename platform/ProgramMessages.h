#pragma once

#include <functional>
#include <string>
#include <string_view>

// Takes each line the program has to say of its own, without its line end.
using TMessages = std::function<void(const std::string& line)>;

// Says one line of the program's own, "tanktoy: WHAT", on `messages`, or on standard error
// through stdio when it is empty. No C++ stream is linked for a line the program seldom writes:
// the standard streams cost about 300 KB of resident memory at start-up, a web page 60 KB, and a
// static Windows program 700 KB.
void SayProgramMessage(const TMessages& messages, std::string_view what);
