#pragma once

#include <sstream>
#include <string>
#include <utility>

namespace kit {

// What a check found: that it passed, or what it saw when it did not. Text is streamed onto it,
// as onto a failure message: TOutcome::Failed() << "expected ...; saw " << seen.
class TOutcome {
public:
    static TOutcome Passed() { return TOutcome(true); }
    static TOutcome Failed() { return TOutcome(false); }

    explicit operator bool() const { return m_passed; }
    const std::string& Message() const { return m_message; }

    template <typename T> TOutcome& operator<<(const T& value) & {
        std::ostringstream text;
        text << value;
        m_message += text.str();
        return *this;
    }
    template <typename T> TOutcome&& operator<<(const T& value) && {
        *this << value;
        return std::move(*this);
    }

private:
    explicit TOutcome(bool passed) : m_passed(passed) {}

    bool m_passed;
    std::string m_message;
};

// A number as 0x and its hexadecimal digits, as X window ids are written.
std::string Hex(unsigned long number);

} // namespace kit
