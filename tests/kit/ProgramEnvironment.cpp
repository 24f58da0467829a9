#include "ProgramEnvironment.h"

#include <cstdlib>

namespace kit {

std::vector<std::string> ProgramEnvironment(const std::filesystem::path& scratch,
                                            const std::vector<std::string>& settings) {
    const std::filesystem::path home = scratch / "home";
    const std::filesystem::path runtime = scratch / "runtime";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    std::vector<std::string> environment{
        "LANG=C.UTF-8",
        "HOME=" + home.string(),
        "XDG_RUNTIME_DIR=" + runtime.string(),
        "XDG_CONFIG_HOME=" + (home / ".config").string(),
        "XDG_CACHE_HOME=" + (home / ".cache").string(),
        "XDG_DATA_HOME=" + (home / ".local/share").string(),
        "XDG_STATE_HOME=" + (home / ".local/state").string(),
        // Nothing is started on a session bus, and nothing of the user's session is reached.
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (scratch / "no-session-bus").string(),
    };
    // The one list of what is passed on from this process's own environment.
    for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            environment.push_back(std::string(name) + "=" + value);
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

} // namespace kit
