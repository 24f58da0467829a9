#pragma once

#include "X11Driver.h"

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

// The Windows shell's driver: the X11 desktop's, with the program under Wine and a Wine prefix,
// and so a Wine server, of the test's own. What differs from X11: the window's WM_CLASS names
// the .exe, and its _NET_WM_PID is the Windows process, not the `wine` launcher that the test
// started (which waits for it and ends with its status); the outer size and place are Windows's
// own, since the frame on the screen is the window manager's.
class TWineDriver final : public TX11Driver {
public:
    explicit TWineDriver(TWindowsBuild build);
    ~TWineDriver() override;
    TWineDriver(const TWineDriver&) = delete;
    TWineDriver& operator=(const TWineDriver&) = delete;

    // Set before Start: the show command the program is started with (through the probe, in its
    // start-up information), and the screen's dots per inch (Wine's LogPixels).
    void SetShowCommand(int showCommand) { m_showCommand = showCommand; }
    void SetLogPixels(int dpi) { m_logPixels = dpi; }
    // Takes the window manager's bindings off Alt+Space and Alt+F4, so that they reach the program.
    kit::TOutcome ReleaseWindowManagerKeys();
    std::optional<TWindowsWindow> WindowsWindow();
    // Whether the window manager shows the window maximised, or iconified, on the screen.
    bool ScreenShowsMaximised() const;
    bool ScreenShowsIconified() const;
    bool HasKeyboard() const;
    // Which windows have the X focus and the window manager's activation, and which are the toy's,
    // by id and name.
    std::string KeyboardHolders() const;
    // Presses and releases a key that the suite's keys do not name (F10, say).
    void TapKeySym(kit::TKeySym keysym);

    const char* LooksMayLag() const override;
    kit::TOutcome ResizeClient(kit::TPoint size) override;
    const char* Lacks(TAbility ability) const override;

protected:
    std::vector<std::string> Settings() const override;
    kit::TOutcome Prepare() override;
    std::vector<std::string> Command(const std::filesystem::path& program) const override;
    // The desktop is the test's own: a window named Form1 is the program's, whichever process
    // Wine gave it.
    bool MayBeProgramsProcess(pid_t /*pid*/) const override { return true; }
    // Wine's WM_CLASS is its own: the .exe's file name in lower case.
    bool NamesFromTheProgram() const override { return false; }
    std::optional<kit::TDisplay::TFrame> Outer() override;
    // Wine sets an X window's icon name, which task bars show, to its Windows window's text: the
    // icon names of the program's windows that task bars list, one after another.
    std::optional<std::string> TaskBarName() const override;
    // All but the one the toy's window is transient for: the application's window of no size
    // that owns it and stands for the program on the task bar.
    std::vector<kit::TWindowId> ProgramWindows() const override;
    int CoverRounds() const override;

private:
    // What Windows's frame and title bar add to the window's size on the screen, where the window
    // manager frames it instead; nothing when either size cannot be read.
    std::optional<kit::TPoint> FrameAdds();
    // Runs a Wine command of this test's to its end; its output, or nothing when it failed.
    std::optional<std::string> RunToEnd(std::vector<std::string> arguments,
                                        const std::string& name);

    TWindowsBuild m_build;
    std::filesystem::path m_prefix;
    std::optional<int> m_showCommand;
    int m_logPixels{96};
    int m_commands{0};
};
