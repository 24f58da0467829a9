#include "X11Desktop.h"

#include "Waiting.h"

#include <X11/keysym.h>

namespace kit {

TX11Desktop::TX11Desktop() : m_server(m_scratch.Path()) {
    m_display.emplace(m_server.Name());
    m_keyboard.emplace(*m_display);
    m_pointer.emplace(*m_display);
    m_windowManager.emplace(*m_display, m_server.Name(), m_scratch.Path());
    // The first key that comes through XTEST changes the keyboard for the server, which tells
    // every client; no key of a test may come while openbox rebinds its keys on that news.
    m_keyboard->Tap({XK_Shift_L});
    m_windowManager->CatchUp(*m_display);
}

void TX11Desktop::BindKey(TKeySym keysym) {
    m_keyboard->Bind(keysym);
    m_windowManager->CatchUp(*m_display);
}

void TX11Desktop::KillServer() {
    m_pointer.reset();
    m_keyboard.reset();
    m_display.reset();
    m_server.Kill(kExitDeadline);
}

} // namespace kit
