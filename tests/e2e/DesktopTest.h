#pragma once

#include "Display.h"
#include "Keyboard.h"
#include "RunningToy.h"
#include "ScratchDirectory.h"
#include "WindowManager.h"
#include "XServer.h"

#include <gtest/gtest.h>
#include <optional>

// A desktop of a test's own: an X server, openbox managing it, a connection to it and its
// keyboard.
class TDesktop {
public:
    TDesktop();

    const std::filesystem::path& Scratch() const { return m_scratch.Path(); }
    const std::string& DisplayName() const { return m_server.Name(); }
    const TDisplay& Display() const { return *m_display; }
    TKeyboard& Keyboard() { return *m_keyboard; }
    // Binds keysym to a free key, as TKeyboard::Bind does, once the window manager has its key
    // bindings back: it takes them off and puts them back on news of any change of keys.
    void BindKey(TKeySym keysym);
    // Ends the X server at once, as a crash would, once this connection and the keyboard have
    // gone; nothing here may use the display after it.
    void KillServer();

private:
    TScratchDirectory m_scratch;
    TXServer m_server;
    std::optional<TDisplay> m_display;
    std::optional<TKeyboard> m_keyboard;
    std::optional<TWindowManager> m_windowManager;
};

// Tests that start programs on a desktop of their own.
class TDesktopTest : public testing::Test {
protected:
    void SetUp() override { m_desktop.emplace(); }

    TDesktop& Desktop() { return *m_desktop; }
    TKeyboard& Keyboard() { return m_desktop->Keyboard(); }
    // Starts program and waits until its window is there and has the focus.
    void StartToy(const std::filesystem::path& program = TANKTOY_PROGRAM,
                  const std::vector<std::string>& arguments = {});
    TRunningToy& Toy() { return *m_toy; }

private:
    std::optional<TDesktop> m_desktop;
    std::optional<TRunningToy> m_toy;
};

// Tests of the toy as shipped, started on a desktop of its own.
class TToyTest : public TDesktopTest {
protected:
    void SetUp() override {
        TDesktopTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartToy());
    }
};
