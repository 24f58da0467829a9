#include "HeadlessWindowSystem.h"
#include "TProgram.h"
#include "ToyForms.h"
#include "Unit1.h"
#include "VirtualKeys.h"
#include "WindowSystemDecorator.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Notes what the program asks of its window system, and when the window system goes.
class TLog final : public TWindowSystemDecorator {
public:
    TLog(std::unique_ptr<TWindowSystem> inner, std::vector<std::string>& log)
        : TWindowSystemDecorator(std::move(inner)), m_log(log) {}
    ~TLog() override { m_log.emplace_back("gone"); }

    void Run(TForm& mainForm) override {
        // What step 2 left: Form1 built, and FormCreate run as its last step.
        const auto* form = ClassCast<TForm1>(&mainForm);
        m_log.push_back(std::string("run ") + (form && form == Form1 ? "Form1" : "another form") +
                        (form && form->gt1->Visible() && !form->gt2->Visible() ? ", created" : ""));
        TWindowSystemDecorator::Run(mainForm);
    }
    void StopTimer(TTimerId timer) override {
        m_log.emplace_back("stop timer");
        TWindowSystemDecorator::StopTimer(timer);
    }

private:
    std::vector<std::string>& m_log;
};

struct Program : testing::Test {
    std::vector<std::string> log;
    THeadlessWindowSystem* headless = nullptr;
    std::ostringstream messages;

    TProgram Make() {
        auto inner = std::make_unique<THeadlessWindowSystem>();
        headless = inner.get();
        return TProgram(std::make_unique<TLog>(std::move(inner), log), "tanktoy",
                        [this](const std::string& line) { messages << line << '\n'; });
    }
};

TEST_F(Program, CreatesForm1ThenRunsTheLoopWithItAsTheMainWindow) {
    TProgram program = Make();
    EXPECT_EQ(program.Run(CreateToyForms), 0);
    EXPECT_EQ(log, std::vector<std::string>{"run Form1, created"});
    EXPECT_EQ(program.Application().MainForm(), Form1);
    EXPECT_EQ(program.Application().Title(), "tanktoy");
    EXPECT_EQ(messages.str(), "");
}

// The browser's loop returns at once and the page goes on: the program is kept in a holder that
// outlives the frame that started it, and events come afterwards.
TEST_F(Program, OutlivesALoopThatReturnsAtOnce) {
    std::optional<TProgram> holder;
    [&] {
        TProgram program = Make();
        ASSERT_EQ(program.Run(CreateToyForms), 0);
        holder.emplace(std::move(program));
    }();
    ASSERT_TRUE(holder);
    ASSERT_EQ(headless->ShownForm(), Form1);

    Form1->DispatchKeyDown(VK_RIGHT, {});
    Form1->DispatchKeyDown(VK_SPACE, {}); // fired right from (108, 48): starts at (133, 60)
    headless->Elapse(30);
    EXPECT_EQ(Form1->gt1->Left(), 108);
    EXPECT_EQ(Form1->gbull->Left(), 133 + 3 * 6);
    EXPECT_TRUE(Form1->Tbgt2->Enabled());

    // Step 4: the forms go first, their running timer stopped while the window system is whole.
    holder.reset();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "stop timer");
    EXPECT_EQ(log.back(), "gone");
    EXPECT_EQ(Form1, nullptr) << "expected the program's global forgotten with its form";
}

void CreateFormOfMissingDesign(TApplication& application) {
    // Kept as a program keeps its form, for longer than the application.
    static TForm* form = nullptr;
    application.CreateForm(form, TFormDesign{"Missing.design", {}});
}

TEST_F(Program, ADesignErrorEndsItWithOneLineAndStatusOne) {
    TProgram program = Make();
    const int status = program.Run(CreateFormOfMissingDesign);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(messages.str(), "tanktoy: no design data named Missing.design\n");
    EXPECT_EQ(log, std::vector<std::string>{}) << "the loop ran";
}

// Given no stream, the program says it on standard error, as the real program does. A page has
// no processes to run the test in.
#if GTEST_HAS_DEATH_TEST
TEST(ProgramDeathTest, ADesignErrorGoesToStandardErrorByDefault) {
    EXPECT_EXIT(
        {
            TProgram program(std::make_unique<THeadlessWindowSystem>(), "tanktoy");
            std::exit(program.Run(CreateFormOfMissingDesign));
        },
        testing::ExitedWithCode(1), "^tanktoy: no design data named Missing\\.design\n$");
}
#endif

} // namespace
