#include "Waiting.h"

#include <thread>

testing::AssertionResult WaitFor(std::chrono::milliseconds deadline, const TCheck& check) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (true) {
        testing::AssertionResult result = check();
        if (result)
            return result;
        if (std::chrono::steady_clock::now() > until)
            return testing::AssertionFailure()
                   << "within " << std::chrono::duration<double>(deadline).count()
                   << " s: " << result.message();
        std::this_thread::sleep_for(3ms);
    }
}
