#pragma once

#include "ChildProcess.h"
#include "Display.h"
#include "Frozen.h"
#include "KitGTest.h"
#include "Layout.h"
#include "ModelView.h"
#include "Pictures.h"
#include "Pixels.h"
#include "Waiting.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The toy, or a test build of it, running on a display: its process, its window and the looks
// taken at its panel.
class TRunningToy {
public:
    // Starts program; throws std::runtime_error when it cannot be started.
    TRunningToy(const TDisplay& display, const std::string& displayName,
                const std::filesystem::path& scratch, const std::filesystem::path& program,
                const std::vector<std::string>& arguments);

    TChildProcess& Process() { return m_process; }
    const TPictures& Pictures() const { return m_pictures; }

    // Waits until the program has its window, named Form1, and holds on to it.
    testing::AssertionResult WaitForWindow();
    TWindowId FormWindow() const { return m_window; }
    // The program's top-level windows that the window manager lists, its window and any box.
    std::vector<TWindowId> Windows() const;
    // Where the client area's top-left corner is on the screen.
    TPoint ClientOnScreen() const;
    // The window with its frame on the screen, once the window manager has framed it.
    struct TFrame {
        TPoint Place;
        TPoint Size;
    };
    std::optional<TFrame> Frame() const;
    const TLayout& Layout() const { return m_layout; }
    // The window with its frame as the screen shows it.
    std::optional<TPixels> Screenshot() const;
    // Gives the window the focus through the window manager and waits until it has it and the
    // window manager takes it for the active window.
    testing::AssertionResult Focus();
    bool Focused() const;

    // A look at the panel: its pixels as the screen shows them. Nothing once the window is gone.
    std::optional<TPixels> Panel() const;
    // Polls check on a look at the panel each time; fails at once when the program has ended.
    testing::AssertionResult
    WaitFor(std::chrono::milliseconds deadline,
            const std::function<testing::AssertionResult(const TPixels&)>& check);
    testing::AssertionResult WaitForTank(TDirection facing, TPoint place);
    // The tank picture and its place that the model says.
    testing::AssertionResult WaitForTank(const TToyModel& model);
    // Waits until the program has handled every event sent to it so far and then painted its
    // whole panel afresh: the panel is covered and uncovered while the program is held still.
    testing::AssertionResult Repainted();

private:
    const TDisplay& m_display;
    TChildProcess m_process;
    TPictures m_pictures;
    TLayout m_layout;
    TWindowId m_window{0};
};
