#include "ProgramMessages.h"

#include <cstdio>

void SayProgramMessage(const TMessages& messages, std::string_view what) {
    const std::string line = "tanktoy: " + std::string(what);
    if (messages)
        messages(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}
