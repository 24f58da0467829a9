// The test build of the page, never the page users get: the page's parameters choose a test
// build of the program, as the desktop's test programs are chosen by their names.
//   index.html                                    the toy
//   index.html?variant=refusing-timers            timers after the first refuse to start
//   index.html?variant=far-places&left=L&top=T    the tank starts at (L, T)
// Each variant runs under the name of its desktop program, from which it takes its title, or
// under the name that a parameter name=NAME gives, as a copy of that program under another file
// name would.
#include "ErrorBoxNotes.h"
#include "PlacedTank.h"
#include "ProgramMessages.h"
#include "RefusingTimers.h"
#include "ShellEntry.h"

#include <cstdio>
#include <emscripten.h>
#include <exception>
#include <optional>
#include <string>

namespace {

// clang-format off
EM_JS(int, JsPageParameter, (const char* name, char* value, int size), {
    var found = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    if (found === null)
        return -1;
    return stringToUTF8(found, value, size);
});
// clang-format on

std::optional<std::string> PageParameter(const char* name) {
    char value[64];
    if (JsPageParameter(name, value, sizeof value) < 0)
        return std::nullopt;
    return std::string(value);
}

int Run(const char* name, const TWindowSystemWrapper& wrap = {}) {
    std::string program = PageParameter("name").value_or(name);
    char* argv[] = {program.data(), nullptr};
    return RunShell(1, argv, wrap);
}

int RunVariant() {
    const std::optional<std::string> variant = PageParameter("variant");
    if (!variant)
        return Run("tanktoy");
    if (*variant == "refusing-timers")
        return Run("tanktoy-refusing-timers", [](std::unique_ptr<TWindowSystem> shells) {
            return std::make_unique<TRefusingTimers>(WithErrorBoxNotes(std::move(shells)));
        });
    if (*variant == "far-places") {
        std::string name = "tanktoy-far-places";
        std::string left = PageParameter("left").value_or("");
        std::string top = PageParameter("top").value_or("");
        const char* const argv[] = {name.c_str(), left.c_str(), top.c_str()};
        const auto place = PlaceFromArguments(3, argv);
        if (!place) {
            std::fputs("usage: ?variant=far-places&left=LEFT&top=TOP (32-bit integers)\n", stderr);
            return 2;
        }
        return Run(name.c_str(), [&](std::unique_ptr<TWindowSystem> shells) {
            return std::make_unique<TPlacedTank>(std::move(shells), place->first, place->second);
        });
    }
    std::fprintf(stderr, "no variant \"%s\": refusing-timers or far-places\n", variant->c_str());
    return 2;
}

} // namespace

int main() {
    // The parameters are read before the program starts, which reports its own faults.
    try {
        return RunVariant();
    } catch (const std::exception& error) {
        SayProgramMessage({}, error.what());
        return 1;
    }
}
