#pragma once

#include "Outcome.h"
#include "Waiting.h"

#include <gtest/gtest.h>

// GoogleTest's side of the kit: its outcomes as assertion results, and waiting on checks that
// return them.
namespace kit {

inline testing::AssertionResult Verdict(const TOutcome& outcome) {
    return (outcome ? testing::AssertionSuccess() : testing::AssertionFailure())
           << outcome.Message();
}

inline TOutcome OutcomeOf(const testing::AssertionResult& result) {
    return (result ? TOutcome::Passed() : TOutcome::Failed()) << result.message();
}

using TAssertion = std::function<testing::AssertionResult()>;

inline testing::AssertionResult WaitFor(std::chrono::milliseconds deadline,
                                        const TAssertion& check) {
    return Verdict(WaitFor(deadline, [&] { return OutcomeOf(check()); }));
}

} // namespace kit
