#pragma once

#include "ChildProcess.h"
#include "Outcome.h"
#include "Pixels.h"

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// The bridge (bridge/bridge.js under node) holding one page in headless Chromium, and the socket
// it answers on: one line of JSON a command, one a reply, and after the reply to a look the
// pixels' RGBA bytes. Its output and errors are the page's.
class TBridge {
public:
    struct TStart {
        std::vector<std::string> Arguments; // the bridge's own, after its script
        std::vector<std::string> Environment;
        std::filesystem::path Output;
        std::filesystem::path Errors;
    };
    // A reply: its fields, and the bytes that came after it.
    // The exception-escape check follows JSON's noexcept move into its assertions, which do not
    // throw.
    struct TReply { // NOLINT(bugprone-exception-escape)
        nlohmann::json Fields;
        std::vector<unsigned char> Bytes;
    };

    explicit TBridge(const TStart& start);
    ~TBridge();
    TBridge(const TBridge&) = delete;
    TBridge& operator=(const TBridge&) = delete;

    kit::TChildProcess& Process() { return m_process; }
    // Waits for the bridge's first reply: the page is ready, its first frame drawn.
    kit::TOutcome Ready();
    // Sends a command and waits for its reply; a failure says what the bridge answered, or that
    // it did not within the deadline.
    kit::TOutcome Send(const nlohmann::json& command, TReply& reply);
    // The same, for a command whose reply carries nothing.
    kit::TOutcome Send(const nlohmann::json& command);

private:
    // Reads until the buffer holds count bytes or the deadline has passed.
    bool Read(std::size_t count);
    // Reads up to the end of a line, and takes the line off the buffer.
    std::optional<std::string> ReadLine();

    // This process's end of the socket, and the bridge's, closed here once it has started.
    std::array<int, 2> m_ends;
    kit::TChildProcess m_process;
    std::string m_buffer;
};

// The pixels of a reply to a look: its RGBA bytes, row by row, of its width and height.
kit::TPixels PixelsOf(const TBridge::TReply& reply);
