#pragma once

#include "ChildProcess.h"
#include "Pixels.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace kit {

// The files an X server keeps while it holds a display (":3"): its lock and its socket.
std::array<std::filesystem::path, 2> XServerFiles(const std::string& displayName);

// An X server of our own: Xvfb with one screen of 24-bit colour, 1280 x 1024 unless told, on a
// display number that the server picks from those free, listening on no network port.
class TXServer {
public:
    // Starts the server and waits until it has taken its display; throws std::runtime_error when
    // it does not within a generous deadline.
    explicit TXServer(const std::filesystem::path& scratch, TPoint screen = {1280, 1024});

    // The display's name, such as ":3".
    const std::string& Name() const { return m_name; }
    // Ends the server at once, as a crash would, and clears the files it leaves behind: two
    // servers that start at once may both take a stale lock for theirs and share one display.
    void Kill(std::chrono::milliseconds deadline);

private:
    std::unique_ptr<TChildProcess> m_process;
    std::string m_name;
};

} // namespace kit
