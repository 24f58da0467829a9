#include "ProgramTitle.h"

#include "AsciiText.h"

std::string TitleFromExeName(std::string_view exePath) {
    // Windows paths may use either separator.
    if (const std::size_t slash = exePath.find_last_of("/\\"); slash != std::string_view::npos)
        exePath.remove_prefix(slash + 1);
    std::string title(exePath.substr(0, exePath.find('.')));
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = ToAsciiLower(title[i]);
    return title;
}

std::string TitleFromArguments(int argc, const char* const argv[]) {
    return TitleFromExeName(argc > 0 && argv && argv[0] ? argv[0] : "tanktoy");
}
