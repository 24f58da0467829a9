#include "ProgramMessages.h"

#include <cstdio>

void SayProgramMessage(const TMessages& messages, std::string_view what) {
    std::string line = "tanktoy: " + std::string(what);
    if (messages) {
        messages(line);
        return;
    }
    // fputs, not fprintf: no formatting is needed, and the page then links no printf at all.
    line += '\n';
    std::fputs(line.c_str(), stderr);
}
