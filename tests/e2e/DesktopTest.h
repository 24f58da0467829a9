#pragma once

#include "KitGTest.h"
#include "RunningToy.h"
#include "X11Desktop.h"

#include <gtest/gtest.h>
#include <optional>

using namespace kit;

// Tests that start programs on a desktop of their own.
class TDesktopTest : public testing::Test {
protected:
    void SetUp() override { m_desktop.emplace(); }

    TX11Desktop& Desktop() { return *m_desktop; }
    TKeyboard& Keyboard() { return m_desktop->Keyboard(); }
    // Starts program and waits until its window is there and has the focus.
    void StartToy(const std::filesystem::path& program = TANKTOY_PROGRAM,
                  const std::vector<std::string>& arguments = {});
    TRunningToy& Toy() { return *m_toy; }

private:
    std::optional<TX11Desktop> m_desktop;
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
