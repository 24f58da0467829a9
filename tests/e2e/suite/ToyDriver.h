#pragma once

#include "ChildProcess.h"
#include "Layout.h"
#include "Outcome.h"
#include "Pixels.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Keys in portable terms: what a driver presses on its platform's keyboard.
enum class TKey {
    Up,
    Right,
    Down,
    Left,
    Space,
    Return,
    A,
    Shift,
    Alt,
    F4,
    // Keys that the toolkit knows and that have no Windows virtual-key code.
    F25,
    Calculator,
};

// A notch of the mouse wheel: turned toward the user (down) or away (up), or a sideways wheel
// tilted right or left.
enum class TWheel { Down, Up, Right, Left };

// What some checks need that not every desktop can do.
enum class TAbility {
    // The program placing its own window on the screen.
    PlacingItsWindow,
    // Another program destroying the toy's window.
    DestroyingTheWindowFromOutside,
    // A display server of the program's own, which can go away under it.
    LosingItsDisplayServer,
    // A mouse's wheel turned over the client area.
    TurningAWheel,
};

// What a driver starts: the toy, or a test build of it, under its own file name or a copy's.
struct TStartOptions {
    std::filesystem::path Program;
    std::vector<std::string> Arguments;
    // When set, a copy of the program under this file name is started instead.
    std::string CopyNamed;
};

// The toy's top-level window as the desktop has it.
struct TWindowFacts {
    // How many top-level windows the program's process has.
    int Count{0};
    std::string Title;
    // The names a desktop files the window under: WM_CLASS's instance and class on X11, the app
    // id on Wayland.
    std::vector<std::string> Names;
    // Whether the program gives the window those names. Not under Wine: a Windows program has no
    // such names, and Wine files its windows under the .exe's file name in lower case.
    bool NamesFromTheProgram{true};
    // The outer size, frame included.
    kit::TPoint OuterSize;
    // What task bars name the window by, where the window has a name for them of its own: its
    // icon name on X11. Nothing where task bars take one of Names instead (Wayland's app id).
    std::optional<std::string> TaskBarName;
};

// What the program's error box shows, as the desktop has it.
struct TErrorBoxFacts {
    std::string Caption;
    // Whether the desktop says it stands over the toy's window; nothing where it cannot say.
    std::optional<bool> OverToyWindow;
};

// One shell's desktop as the behaviour suite drives it: a driver starts the program on a desktop of
// its own, presses keys and reads pixels there as a user would meet the program. Every wait polls
// with a generous deadline and fails saying what it saw.
class TToyDriver {
public:
    virtual ~TToyDriver() = default;

    // Binds keys that the desktop's keyboard lacks to free keys there; before Start.
    virtual void BindKeys(std::span<const TKey> keys) = 0;
    // Starts the program and waits until its window is shown and has the keyboard.
    virtual kit::TOutcome Start(const TStartOptions& options) = 0;
    virtual kit::TChildProcess& Process() = 0;
    virtual const std::filesystem::path& Scratch() const = 0;

    // Presses and releases each key in turn, all sent at once; where the desktop drops a program
    // that falls far behind, a long burst goes in parts, each once the program has caught up.
    virtual void Tap(std::span<const TKey> keys) = 0;
    // Presses the keys in order and releases them in the reverse order, as a key with modifiers.
    virtual void Chord(std::span<const TKey> keys) = 0;
    // Holds a key down until Release. The desktops here repeat it after 200 ms, every 30 ms; a
    // phone's page repeats its touch keys after 500 ms, every 33 ms.
    virtual void Hold(TKey key) = 0;
    virtual void Release(TKey key) = 0;
    // How many key-downs of the held key the desktop has delivered to the window so far; nothing
    // where the repeats are made inside the program, out of any other program's sight.
    virtual std::optional<int> KeyDownsDelivered() = 0;

    virtual std::optional<TWindowFacts> Window() = 0;
    // The frame's outer top-left corner on the screen, where the program places its window; nothing
    // while it cannot be read.
    virtual std::optional<kit::TPoint> WindowPlace() { throw Lacking(TAbility::PlacingItsWindow); }
    // The client area's pixels (the scroll bars in it included) as the screen shows them, or of a
    // part of it; nothing once the window is gone or not wholly shown.
    virtual std::optional<kit::TPixels> Client() = 0;
    virtual std::optional<kit::TPixels> ClientPart(kit::TPoint place, kit::TPoint size) = 0;
    // The whole window, frame included, as the screen shows it.
    virtual std::optional<kit::TPixels> Screenshot() = 0;
    // Why a look may show what the program drew some while before, and then what it drew since
    // all at once; nullptr where a look shows what the program has drawn by the time it is taken.
    virtual const char* LooksMayLag() const = 0;
    // Waits until the program has handled every input sent so far and shown the result.
    virtual kit::TOutcome Settled() = 0;
    // Makes the client area size, as dragging the frame would, and waits until the window has it.
    virtual kit::TOutcome ResizeClient(kit::TPoint size) = 0;
    // Clicks at a place of the client area (a scroll bar's arrow, say).
    virtual void ClickClient(kit::TPoint place) = 0;
    // Turns the wheel one notch with the pointer over a place of the client area, with Shift held
    // when asked.
    virtual void TurnWheel(kit::TPoint /*place*/, TWheel /*wheel*/, bool /*shift*/) {
        throw Lacking(TAbility::TurningAWheel);
    }

    // The program's error box, once one is up.
    virtual std::optional<TErrorBoxFacts> ErrorBox() = 0;
    // Waits until the error box has the keyboard.
    virtual kit::TOutcome ErrorBoxFocused() = 0;
    // Gives the toy's window the keyboard again, ahead of any key sent after.
    virtual kit::TOutcome FocusToy() = 0;

    // Closes the window as a user would: Alt+F4 where the window manager binds it, the close
    // button of the title bar where not.
    virtual kit::TOutcome Close() = 0;
    // Another program destroys the window.
    virtual void DestroyWindow() { throw Lacking(TAbility::DestroyingTheWindowFromOutside); }
    // Ends the display server at once, as a crash would.
    virtual void KillDisplayServer() { throw Lacking(TAbility::LosingItsDisplayServer); }

    // Why this desktop cannot do what a check needs, in its own words; nullptr where it can. A
    // check that needs it is skipped with this reason; a driver that lacks an ability leaves out
    // the calls above that only it needs.
    virtual const char* Lacks(TAbility ability) const = 0;

private:
    // What a call that the desktop cannot make throws, should a check make it all the same.
    std::logic_error Lacking(TAbility ability) const {
        const char* why = Lacks(ability);
        return std::logic_error(std::string("a check asked the desktop for what it lacks: ") +
                                (why ? why : "(it says it has it, but does not do it)"));
    }
};

// The driver of the shell this suite is built for.
std::unique_ptr<TToyDriver> MakeDriver();
