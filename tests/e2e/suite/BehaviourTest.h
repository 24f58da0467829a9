#pragma once

#include "KitGTest.h"
#include "Layout.h"
#include "ModelView.h"
#include "PanelView.h"
#include "Pictures.h"
#include "SuiteSettings.h"
#include "ToyDriver.h"
#include "Waiting.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>

using namespace std::chrono_literals;
using kit::kExitDeadline;
using kit::kShowDeadline;
using kit::TPixels;
using kit::Verdict;

// Tests of the program on a desktop of their own, held by the driver of the shell the suite is
// built for.
class TBehaviourTest : public testing::Test {
protected:
    TBehaviourTest();
    void SetUp() override { m_driver = MakeDriver(); }

    TToyDriver& Driver() { return *m_driver; }
    kit::TChildProcess& Process() { return m_driver->Process(); }
    const kit::TLayout& Layout() const { return m_layout; }
    const kit::TPictures& Pictures() const { return m_pictures; }

    // Starts the program and waits until its window is shown and has the keyboard.
    void Start(const TStartOptions& options = {
                   .Program = SuiteSetting("toy"), .Arguments = {}, .CopyNamed = {}});
    void Tap(std::initializer_list<TKey> keys) { Tap(std::vector<TKey>(keys)); }
    void Tap(const std::vector<TKey>& keys) { m_driver->Tap(keys); }
    void Chord(std::initializer_list<TKey> keys) { m_driver->Chord(std::vector<TKey>(keys)); }

    // A look at the panel: its pixels as the screen shows them. Nothing once the window is gone.
    std::optional<TPixels> Panel();
    // Polls check until it passes; fails at once when the program has ended.
    testing::AssertionResult WaitWhileRunning(std::chrono::milliseconds deadline,
                                              const kit::TAssertion& check);
    using TPanelCheck = std::function<testing::AssertionResult(const TPixels&)>;
    // Polls check on a look at the panel each time; fails at once when the program has ended.
    testing::AssertionResult WaitForPanel(std::chrono::milliseconds deadline,
                                          const TPanelCheck& check);
    testing::AssertionResult WaitForTank(TDirection facing, TPoint place);
    // The tank picture and its place that the model says.
    testing::AssertionResult WaitForTank(const TToyModel& model);
    // Waits until the program has handled every input sent so far and shown the result.
    testing::AssertionResult Settled() { return Verdict(m_driver->Settled()); }
    // Waits until the program has ended; fails saying after what it was expected to.
    std::optional<kit::TExit> WaitForExit(const std::string& after,
                                          std::chrono::milliseconds deadline = kExitDeadline);

private:
    kit::TLayout m_layout;
    kit::TPictures m_pictures;
    std::unique_ptr<TToyDriver> m_driver;
};

// Tests of the toy as shipped, started on a desktop of its own.
class TToyTest : public TBehaviourTest {
protected:
    void SetUp() override {
        TBehaviourTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
    }
};
