#include "Bridge.h"

#include "Waiting.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A pair of connected sockets: this process keeps the first, the bridge gets the second as its
// file descriptor 3.
std::array<int, 2> SocketPair() {
    std::array<int, 2> ends{-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error(std::string("cannot make the bridge's socket: ") +
                                 std::strerror(errno));
    return ends;
}

kit::TChildProcess::TStart ChildStart(const TBridge::TStart& start, int descriptor) {
    std::vector<std::string> arguments{NODE_PROGRAM, BRIDGE_SCRIPT};
    arguments.insert(arguments.end(), start.Arguments.begin(), start.Arguments.end());
    return {.Arguments = arguments,
            .Environment = start.Environment,
            .Output = start.Output,
            .Errors = start.Errors,
            .Descriptor3 = descriptor};
}

// Starting Chromium takes a second or so, longer on a busy machine; every other command is
// answered as soon as the page has done it.
constexpr auto kReplyDeadline = kit::kStartDeadline;

} // namespace

TBridge::TBridge(const TStart& start)
    : m_ends(SocketPair()), m_process(ChildStart(start, m_ends[1])) {
    close(m_ends[1]);
}

TBridge::~TBridge() {
    close(m_ends[0]);
}

bool TBridge::Read(std::size_t count) {
    const auto until = std::chrono::steady_clock::now() + kReplyDeadline;
    char chunk[65536];
    while (m_buffer.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{.fd = m_ends[0], .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t got = read(m_ends[0], chunk, sizeof chunk);
        if (got <= 0)
            return false;
        m_buffer.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}

std::optional<std::string> TBridge::ReadLine() {
    std::size_t end = m_buffer.find('\n');
    while (end == std::string::npos) {
        if (!Read(m_buffer.size() + 1))
            return std::nullopt;
        end = m_buffer.find('\n');
    }
    std::string line = m_buffer.substr(0, end);
    m_buffer.erase(0, end + 1);
    return line;
}

kit::TOutcome TBridge::Ready() {
    const std::optional<std::string> line = ReadLine();
    if (!line)
        return kit::TOutcome::Failed()
               << "expected the bridge to open the page; " << m_process.Describe();
    const auto fields = nlohmann::json::parse(*line, nullptr, false);
    if (fields.value("ok", false))
        return kit::TOutcome::Passed();
    return kit::TOutcome::Failed() << "the bridge could not open the page: " << *line;
}

kit::TOutcome TBridge::Send(const nlohmann::json& command, TReply& reply) {
    const std::string line = command.dump() + '\n';
    if (send(m_ends[0], line.data(), line.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(line.size()))
        return kit::TOutcome::Failed()
               << "cannot send " << command.dump() << " to the bridge; " << m_process.Describe();
    const std::optional<std::string> answer = ReadLine();
    if (!answer)
        return kit::TOutcome::Failed()
               << "no answer from the bridge to " << command.dump() << "; " << m_process.Describe();
    reply.Fields = nlohmann::json::parse(*answer, nullptr, false);
    if (!reply.Fields.is_object())
        return kit::TOutcome::Failed()
               << "the bridge answered " << command.dump() << " with " << *answer;
    const std::size_t bytes = reply.Fields.value("bytes", std::size_t{0});
    if (!Read(bytes))
        return kit::TOutcome::Failed()
               << "the bridge sent fewer than " << bytes << " bytes for " << command.dump();
    reply.Bytes.assign(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(bytes));
    m_buffer.erase(0, bytes);
    if (!reply.Fields.value("ok", false))
        return kit::TOutcome::Failed()
               << command.value("op", "") << ": " << reply.Fields.value("error", std::string());
    return kit::TOutcome::Passed();
}

kit::TPixels PixelsOf(const TBridge::TReply& reply) {
    const int width = reply.Fields.value("width", 0);
    const int height = reply.Fields.value("height", 0);
    std::vector<std::uint32_t> words(reply.Bytes.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] =
            kit::TRgb{reply.Bytes[4 * i], reply.Bytes[4 * i + 1], reply.Bytes[4 * i + 2]}.Word();
    return kit::TPixels(width, height, std::move(words));
}

kit::TOutcome TBridge::Send(const nlohmann::json& command) {
    TReply reply;
    return Send(command, reply);
}
