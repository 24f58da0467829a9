#pragma once

#include "Display.h"
#include "Keyboard.h"
#include "Pointer.h"
#include "ScratchDirectory.h"
#include "WindowManager.h"
#include "XServer.h"

#include <optional>

namespace kit {

// A desktop of its own: a scratch directory, an X server, openbox managing it, a connection to
// it, its keyboard and its pointer. Throws std::runtime_error when it cannot be set up.
class TX11Desktop {
public:
    TX11Desktop();

    const std::filesystem::path& Scratch() const { return m_scratch.Path(); }
    const std::string& DisplayName() const { return m_server.Name(); }
    const TDisplay& Display() const { return *m_display; }
    TKeyboard& Keyboard() { return *m_keyboard; }
    TPointer& Pointer() { return *m_pointer; }
    // Binds keysym to a free key, as TKeyboard::Bind does, once the window manager has its key
    // bindings back: it takes them off and puts them back on news of any change of keys.
    void BindKey(TKeySym keysym);
    // Ends the X server at once, as a crash would, once this connection, the keyboard and the
    // pointer have gone; nothing here may use the display after it.
    void KillServer();

private:
    TScratchDirectory m_scratch;
    TXServer m_server;
    std::optional<TDisplay> m_display;
    std::optional<TKeyboard> m_keyboard;
    std::optional<TPointer> m_pointer;
    std::optional<TWindowManager> m_windowManager;
};

} // namespace kit
