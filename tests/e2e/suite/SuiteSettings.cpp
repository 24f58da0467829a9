#include "SuiteSettings.h"

#include <map>
#include <stdexcept>
#include <string>

namespace {

// The one command line's settings, read before any test runs and only read after: GoogleTest's
// tests reach what the program was started with through nothing else.
std::map<std::string, std::filesystem::path, std::less<>>& Settings() {
    static std::map<std::string, std::filesystem::path, std::less<>> settings;
    return settings;
}

} // namespace

void ReadSuiteSettings(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto equals = argument.find('=');
        if (!argument.starts_with("--") || equals == std::string_view::npos)
            throw std::invalid_argument("expected --NAME=VALUE, not '" + std::string(argument) +
                                        "'");
        Settings().insert_or_assign(std::string(argument.substr(2, equals - 2)),
                                    std::filesystem::path(argument.substr(equals + 1)));
    }
}

std::filesystem::path SuiteSetting(std::string_view name) {
    const auto found = Settings().find(name);
    if (found == Settings().end())
        throw std::invalid_argument("the test program was started without --" + std::string(name) +
                                    "=...; ctest gives it");
    return found->second;
}
