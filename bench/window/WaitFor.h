#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>

// Tries check every period until it succeeds or the deadline has passed; says whether it did.
template <class Check>
bool PollUntil(std::chrono::milliseconds deadline, std::chrono::microseconds period, Check check) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!check()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(period);
    }
    return true;
}

// As PollUntil, but a deadline passed is a failure, named by what. A check that returns a
// std::optional succeeds with a value, which is returned.
template <class Check>
auto WaitFor(const std::string& what, std::chrono::milliseconds deadline,
             std::chrono::microseconds period, Check check) {
    using TResult = decltype(check());
    std::conditional_t<std::is_same_v<TResult, bool>, bool, TResult> found{};
    if (!PollUntil(deadline, period, [&] { return static_cast<bool>(found = check()); }))
        throw std::runtime_error(what + ": not seen within " + std::to_string(deadline.count()) +
                                 " ms");
    if constexpr (!std::is_same_v<TResult, bool>)
        return *std::move(found);
}
