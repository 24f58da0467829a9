/*
 * Takes RunProgram through one start that succeeds and two that fail. The fixture builds a start
 * whose callbacks record what happens: one remembers the headless window system it makes, the
 * other collects the reported lines. Each test sets KeepRunning itself to learn whether a started
 * program was handed over. Success means status 0, a program handed over and no lines; failure
 * means status 1, exactly one line and no program.
 */
#include "ShellEntry.h"

#include "HeadlessWindowSystem.h"
#include "ToyForms.h"
#include "Unit1.h"
#include "WindowSystemDecorator.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A shell's start on the headless window system, whose lines are kept.
struct ShellEntry : testing::Test {
    // Not owned: it points at the object the window system callback gave away, so it is good only
    // while that object lives.
    THeadlessWindowSystem* headless = nullptr;
    std::vector<std::string> lines;

    TShellStart Start(TProgram::TCreateForms createForms = CreateToyForms) {
        return {"Tanktoy", createForms,
                [this] {
                    auto made = std::make_unique<THeadlessWindowSystem>();
                    headless = made.get();
                    return made;
                },
                [this](const std::string& line) { lines.push_back(line); }};
    }
};

// Notes that the program went through it: a test build's wrapper.
class TNoted final : public TWindowSystemDecorator {
public:
    TNoted(std::unique_ptr<TWindowSystem> inner, bool& ran)
        : TWindowSystemDecorator(std::move(inner)), m_ran(ran) {}
    void Run(TForm& mainForm) override {
        m_ran = true;
        TWindowSystemDecorator::Run(mainForm);
    }

private:
    bool& m_ran;
};

TEST_F(ShellEntry, RunsTheToyUnderTheTitleOnTheShellsWindowSystemAsWrapped) {
    bool wrappedRan = false;
    // Moving the program in here keeps it alive after RunProgram returns, for the checks below.
    // Declared after wrappedRan, it is destroyed first, so the flag is still there for a wrapper
    // that refers to it.
    std::optional<TProgram> kept;
    TShellStart start = Start();
    start.KeepRunning = [&](TProgram&& started) { kept.emplace(std::move(started)); };
    const int status = RunProgram(start, [&](std::unique_ptr<TWindowSystem> shells) {
        return std::make_unique<TNoted>(std::move(shells), wrappedRan);
    });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(wrappedRan);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Application().Title(), "Tanktoy");
    // The kept program is the running one: its form is still the shell's to show.
    EXPECT_EQ(headless->ShownForm(), Form1);
    EXPECT_EQ(kept->Application().MainForm(), Form1);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ShellEntry, WhatStopsTheStartIsOneLineAndStatusOne) {
    const auto missingDesign = [](TApplication& application) {
        // Kept as a program keeps its form, for longer than the application.
        static TForm* form = nullptr;
        application.CreateForm(form, TFormDesign{"Missing.design", {}});
    };
    TShellStart noWindows = Start();
    noWindows.MakeWindowSystem = []() -> std::unique_ptr<TWindowSystem> {
        throw std::runtime_error("cannot create the timers' window");
    };
    const struct {
        TShellStart start;
        const char* line;
    } cases[] = {
        {Start(missingDesign), "tanktoy: no design data named Missing.design"},
        {noWindows, "tanktoy: cannot create the timers' window"},
    };
    for (const auto& c : cases) {
        // The cases share the fixture's lines: without this the second comparison would see two.
        lines.clear();
        bool kept = false;
        // A copy, as the cases are const and the callback refers to this round's flag.
        TShellStart start = c.start;
        start.KeepRunning = [&](TProgram&&) { kept = true; };
        EXPECT_EQ(RunProgram(start), 1) << c.line;
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
        EXPECT_FALSE(kept) << c.line;
    }
}

} // namespace
