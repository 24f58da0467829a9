#pragma once

#include "KeyWatch.h"
#include "ToyDriver.h"
#include "X11Desktop.h"

#include <optional>
#include <string>

// The Windows program's paths of one architecture's build.
struct TWindowsBuild {
    std::filesystem::path Toy;
    std::filesystem::path RefusingTimers;
    std::filesystem::path FarPlaces;
    // Starts a program with a show command, and reads the toy's window as Windows has it.
    std::filesystem::path Probe;
    // The build's Wine prefix, which each test copies for one of its own.
    std::filesystem::path WinePrefix;
};

// The toy's window as Windows has it, read by the probe.
struct TWindowsWindow {
    kit::TPoint Place;
    kit::TPoint Size;
    // "normal", "maximised" or "minimised".
    std::string Shown;
    // Whether a window menu (the system menu, or any popup menu) is open.
    bool MenuOpen{false};
};

// The Windows shell's driver: the program under Wine, on an Xvfb of the test's own under openbox,
// with a Wine prefix and so a Wine server of the test's own. What differs from X11: the window
// is found by its name and the .exe's WM_CLASS, and its _NET_WM_PID is the Windows process, not
// the `wine` launcher that the test started (which waits for it and ends with its status); the
// outer size and place are Windows's own, since the frame on the screen is the window manager's.
class TWineDriver final : public TToyDriver {
public:
    explicit TWineDriver(TWindowsBuild build);
    ~TWineDriver() override;

    // Set before Start: the show command the program is started with (through the probe, in its
    // start-up information), and the screen's dots per inch (Wine's LogPixels).
    void SetShowCommand(int showCommand) { m_showCommand = showCommand; }
    void SetLogPixels(int dpi) { m_logPixels = dpi; }
    // Starts the program and waits until its window is shown, without giving it the keyboard.
    kit::TOutcome Launch(const TStartOptions& options);
    // Takes the window manager's bindings off Alt+Space and Alt+F4, so that they reach the program.
    kit::TOutcome ReleaseWindowManagerKeys();
    std::optional<TWindowsWindow> WindowsWindow();
    // Whether the window manager shows the window maximised, or iconified, on the screen.
    bool ScreenShowsMaximised() const;
    bool ScreenShowsIconified() const;
    bool HasKeyboard() const;
    // Presses and releases a key that the suite's keys do not name (F10, say).
    void TapKeySym(kit::TKeySym keysym);

    void BindKeys(std::span<const TKey> keys) override;
    kit::TOutcome Start(const TStartOptions& options) override;
    kit::TChildProcess& Process() override { return *m_process; }
    const std::filesystem::path& Scratch() const override { return m_desktop.Scratch(); }

    void Tap(std::span<const TKey> keys) override;
    void Chord(std::span<const TKey> keys) override;
    void Hold(TKey key) override;
    void Release(TKey key) override;
    std::optional<int> KeyDownsDelivered() override;

    std::optional<TWindowFacts> Window() override;
    std::optional<kit::TPoint> WindowPlace() override;
    std::optional<kit::TPixels> Client() override;
    std::optional<kit::TPixels> ClientPart(kit::TPoint place, kit::TPoint size) override;
    std::optional<kit::TPixels> Screenshot() override;
    const char* LooksMayLag() const override;
    kit::TOutcome Settled() override;
    kit::TOutcome ResizeClient(kit::TPoint size) override;
    void ClickClient(kit::TPoint place) override;

    std::optional<TErrorBoxFacts> ErrorBox() override;
    kit::TOutcome ErrorBoxFocused() override;
    kit::TOutcome FocusToy() override;

    kit::TOutcome Close() override;
    // Wine never tells a program that another X client destroyed its window (and on Windows no
    // other process can destroy it), so there is nothing to prove here.
    bool DestroyWindow() override { return false; }
    void KillDisplayServer() override;
    std::vector<std::string> UnheldDisplay() const override;

private:
    const kit::TDisplay& Display() const { return m_desktop.Display(); }
    std::vector<std::string> Environment() const;
    // Runs a Wine command of this test's to its end; its output, or nothing when it failed.
    std::optional<std::string> RunToEnd(std::vector<std::string> arguments,
                                        const std::string& name);
    kit::TOutcome MakePrefix();
    kit::TOutcome WaitForWindow();
    kit::TOutcome CoverRound();
    std::optional<kit::TWindowId> Box() const;
    // The program's windows on the screen: its X clients but the one the toy's window is
    // transient for, the application's window of no size that owns it and stands for the program
    // on the task bar.
    std::vector<kit::TWindowId> ShownWindows() const;
    // The icon names of the program's windows that task bars list, one after another.
    std::string TaskBarNames() const;

    TWindowsBuild m_build;
    kit::TX11Desktop m_desktop;
    std::filesystem::path m_prefix;
    std::optional<int> m_showCommand;
    int m_logPixels{96};
    std::optional<kit::TChildProcess> m_process;
    kit::TWindowId m_window{0};
    pid_t m_windowsPid{0};
    std::optional<kit::TKeyWatch> m_watch;
    int m_commands{0};
};
