#include "Await.h"

#include "Interruption.h"

#include <stdexcept>

void Await(const std::string& what, std::chrono::milliseconds deadline,
           std::chrono::microseconds period, const kit::TCheck& check) {
    const kit::TOutcome outcome = kit::WaitFor(deadline, period, [&] {
        StopIfInterrupted();
        return check();
    });
    if (!outcome)
        throw std::runtime_error(what + ": not seen " + outcome.Message());
}
