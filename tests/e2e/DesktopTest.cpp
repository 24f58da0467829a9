#include "DesktopTest.h"

#include <X11/keysym.h>

TDesktop::TDesktop() : m_server(m_scratch.Path()) {
    m_display.emplace(m_server.Name());
    m_keyboard.emplace(*m_display);
    m_windowManager.emplace(*m_display, m_server.Name(), m_scratch.Path());
    // The first key that comes through XTEST changes the keyboard for the server, which tells
    // every client; no key of a test may come while openbox rebinds its keys on that news.
    m_keyboard->Tap({XK_Shift_L});
    m_windowManager->CatchUp(*m_display);
}

void TDesktop::BindKey(TKeySym keysym) {
    m_keyboard->Bind(keysym);
    m_windowManager->CatchUp(*m_display);
}

void TDesktop::KillServer() {
    m_keyboard.reset();
    m_display.reset();
    m_server.Kill(kExitDeadline);
}

void TDesktopTest::StartToy(const std::filesystem::path& program,
                            const std::vector<std::string>& arguments) {
    m_toy.emplace(Desktop().Display(), Desktop().DisplayName(), Desktop().Scratch(), program,
                  arguments);
    ASSERT_TRUE(m_toy->WaitForWindow());
    ASSERT_TRUE(m_toy->Focus());
}
