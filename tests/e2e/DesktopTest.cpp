#include "DesktopTest.h"

void TDesktopTest::StartToy(const std::filesystem::path& program,
                            const std::vector<std::string>& arguments) {
    m_toy.emplace(Desktop().Display(), Desktop().DisplayName(), Desktop().Scratch(), program,
                  arguments);
    ASSERT_TRUE(m_toy->WaitForWindow());
    ASSERT_TRUE(m_toy->Focus());
}
