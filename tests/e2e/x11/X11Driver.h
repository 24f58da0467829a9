#pragma once

#include "ChildProcess.h"
#include "Display.h"
#include "KeyWatch.h"
#include "ToyDriver.h"
#include "X11Desktop.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The driver of a program on an X11 desktop: an Xvfb of the test's own under openbox. Keys come
// through XTEST, pixels straight from the server with XGetImage. As it stands it drives the Qt
// shell's program on xcb; a shell whose program runs under a launcher of its own, as Wine's does,
// derives from it and changes the calls below that differ.
class TX11Driver : public TToyDriver {
public:
    // Starts the program and waits until its window is shown, without giving it the keyboard.
    kit::TOutcome Launch(const TStartOptions& options);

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
    const char* LooksMayLag() const override { return nullptr; }
    kit::TOutcome Settled() override;
    kit::TOutcome ResizeClient(kit::TPoint size) override;
    void ClickClient(kit::TPoint place) override;
    void TurnWheel(kit::TPoint place, TWheel wheel, bool shift) override;

    std::optional<TErrorBoxFacts> ErrorBox() override;
    kit::TOutcome ErrorBoxFocused() override;
    kit::TOutcome FocusToy() override;

    kit::TOutcome Close() override;
    void DestroyWindow() override;
    void KillDisplayServer() override;
    // The icons the toy's window carries (_NET_WM_ICON): for each, its width and height, then
    // its pixels as ARGB, row by row.
    std::vector<unsigned long> WindowIcons() const;

    // An X11 desktop can do all the suite asks.
    const char* Lacks(TAbility /*ability*/) const override { return nullptr; }

protected:
    const kit::TDisplay& Display() const { return m_desktop.Display(); }
    kit::TX11Desktop& Desktop() { return m_desktop; }
    kit::TWindowId ToyWindow() const { return m_window; }
    // The whole environment of a program started here: the kit's, with Settings.
    std::vector<std::string> Environment() const;
    // Stops counting a held key's key-downs, before the window goes.
    void StopKeyWatch() { m_watch.reset(); }

    // The settings (NAME=value) a program is started with beside the kit's: the display.
    virtual std::vector<std::string> Settings() const;
    // Made ready before the program starts; a failure is the start's.
    virtual kit::TOutcome Prepare() { return kit::TOutcome::Passed(); }
    // The command that starts program, before the arguments the options give it: the program.
    virtual std::vector<std::string> Command(const std::filesystem::path& program) const;
    // Whether windows whose _NET_WM_PID is pid may be the program's: those of the process started.
    virtual bool MayBeProgramsProcess(pid_t pid) const;
    // Whether the program gives the window its WM_CLASS.
    virtual bool NamesFromTheProgram() const { return true; }
    // The window's outer place and size, frame included, as the program has them: the frame the
    // window manager gave it.
    virtual std::optional<kit::TDisplay::TFrame> Outer();
    // The window's own name for task bars: its icon name.
    virtual std::optional<std::string> TaskBarName() const;
    // The program's top-level windows on the screen: its window and any box it shows.
    virtual std::vector<kit::TWindowId> ProgramWindows() const;
    // How many times Settled covers the window while the program is held still, and waits for
    // it to paint over the cover: once shows that it has handled every input sent before.
    virtual int CoverRounds() const { return 1; }

private:
    // Waits until the program has its window, named Form1, and holds on to it.
    kit::TOutcome WaitForWindow();
    kit::TOutcome CoverRound();
    std::optional<kit::TWindowId> Box() const;

    kit::TX11Desktop m_desktop;
    std::optional<kit::TChildProcess> m_process;
    kit::TWindowId m_window{0};
    // The process whose _NET_WM_PID the window carries.
    pid_t m_windowPid{0};
    std::optional<kit::TKeyWatch> m_watch;
};
