#include "Waiting.h"

#include <cstdio>
#include <thread>

namespace kit {

std::string Hex(unsigned long number) {
    char text[24] = "";
    std::snprintf(text, sizeof text, "0x%lx", number);
    return text;
}

TOutcome WaitFor(std::chrono::milliseconds deadline, const TCheck& check) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (true) {
        TOutcome result = check();
        if (result)
            return result;
        if (std::chrono::steady_clock::now() > until)
            return TOutcome::Failed()
                   << "within " << std::chrono::duration<double>(deadline).count()
                   << " s: " << result.Message();
        std::this_thread::sleep_for(3ms);
    }
}

} // namespace kit
