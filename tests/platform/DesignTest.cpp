#include "Exceptions.h"
#include "HeadlessWindowSystem.h"
#include "TApplication.h"
#include "TImage.h"
#include "TPanel.h"
#include "TTimer.h"
#include "TestBitmap.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class TTestForm : public TForm {
public:
    TPanel* Panel{nullptr};
    TImage* Picture{nullptr};
    TTimer* Clock{nullptr};
    int created = 0;
    int keys = 0;
    int ticks = 0;

    void FormCreate(TObject*) { ++created; }
    void FormKeyDown(TObject*, Word&, TShiftState) { ++keys; }
    void ClockTimer(TObject*) { ++ticks; }

    TTestForm(TComponent* owner, std::span<const TEmbeddedFile> files)
        : TForm(owner, {"test.design", files}) {
        PublishComponent("Panel", Panel);
        PublishComponent("Picture", Picture);
        PublishComponent("Clock", Clock);
        PublishHandler("FormCreate", &TTestForm::FormCreate);
        PublishHandler("FormKeyDown", &TTestForm::FormKeyDown);
        PublishHandler("ClockTimer", &TTestForm::ClockTimer);
    }
    static constexpr TClass Class{"TTestForm", &TForm::Class};
    const TClass& ClassType() const override { return Class; }
};

const std::vector<std::string> kDesign = {
    "# a small form",                                                // line 1
    "Main: TTestForm",                                               // 2
    "    Caption = \"Say \\\"hi\\\" # not a comment\"  # a comment", // 3
    "    OnCreate = FormCreate",                                     // 4
    "    OnKeyDown = FormKeyDown",                                   // 5
    "",                                                              // 6
    "    Panel: TPanel",                                             // 7
    "        Left = 48",                                             // 8
    "        Picture: TImage",                                       // 9
    "            Left = -5",                                         // 10
    "            Width = 2",                                         // 11
    "            Picture = \"dot.bmp\"",                             // 12
    "    Clock: TTimer",                                             // 13
    "        Interval = 1",                                          // 14
    "        OnTimer = ClockTimer",                                  // 15
    "        Enabled = true",                                        // 16
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class DesignTest : public testing::Test {
protected:
    // Where the forms are kept, first, so that it outlives them.
    TTestForm* built = nullptr;
    THeadlessWindowSystem windowSystem;
    TApplication application{windowSystem, "toy"};
    std::vector<std::uint8_t> picture = MakeBmpFile(2, 2);
    std::vector<std::uint8_t> notAPicture{'B', 'M', 0, 0};
    std::string text;

    TTestForm* Build(const std::string& designText) {
        text = designText;
        files = {
            {"test.design", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}},
            {"dot.bmp", picture},
            {"broken.bmp", notAPicture},
        };
        application.CreateForm(built, files);
        return built;
    }

    std::vector<TEmbeddedFile> files;
};

TEST_F(DesignTest, BuildsComponentsBindsFieldsAndHandlersThenFiresOnCreate) {
    TTestForm* form = Build(Joined(kDesign));
    EXPECT_EQ(form->Name(), "Main");
    EXPECT_EQ(form->Caption(), "Say \"hi\" # not a comment");
    EXPECT_EQ(form->created, 1);
    ASSERT_NE(form->Panel, nullptr);
    ASSERT_NE(form->Picture, nullptr);
    ASSERT_NE(form->Clock, nullptr);
    EXPECT_EQ(form->Panel->Parent(), form);
    EXPECT_EQ(form->Picture->Parent(), form->Panel);
    EXPECT_EQ(form->Picture->Owner(), form);
    EXPECT_EQ(form->Panel->Left(), 48);
    EXPECT_EQ(form->Picture->Left(), -5);
    EXPECT_EQ(form->Picture->Picture().Width(), 2);

    form->DispatchKeyDown(32, {});
    EXPECT_EQ(form->keys, 1);
    windowSystem.Elapse(10);
    EXPECT_EQ(form->ticks, 1);
}

TEST_F(DesignTest, AFaultyDesignSaysWhereAndWhat) {
    const struct {
        std::size_t line; // the line of kDesign that is replaced, from 1
        const char* replacement;
        const char* error;
    } cases[] = {
        {7, "    Panel: TPanl", "test.design:7: unknown class TPanl"},
        {8, "        Lefft = 48", "test.design:8: Panel (TPanel) has no property Lefft"},
        {8, "        Left = \"48\"", "test.design:8: Panel.Left takes an integer, not a string"},
        {8, "        Left = 2147483648", "test.design:8: Panel.Left takes an integer from"},
        {8, "        Left 48", "test.design:8: expected 'Name: TClass' or 'Property = value'"},
        {8, "        Left = 48px", "test.design:8: '48px' is not a valid integer"},
        {8, "        Left =", "test.design:8: a property without a value"},
        {7, "    P\u00e4nel: TPanel", "test.design:7: 'P\u00e4nel' is not a valid component name"},
        {8, "\tLeft = 48", "test.design:8: indent with spaces, not tabs"},
        {3, "    Caption = \"Form1", "test.design:3: a string without its closing quote"},
        {4, "    OnCreate = FormKeyDown",
         "test.design:4: FormKeyDown is not a handler for Main.OnCreate"},
        {15, "        OnTimer = NoSuchTimer",
         "test.design:15: TTestForm has no handler NoSuchTimer"},
        {15, "        OnTimer = true",
         "test.design:15: Clock.OnTimer takes a handler name, not true or false"},
        {12, "            Picture = \"tank.bmp\"", "test.design:12: unknown picture \"tank.bmp\""},
        {12, "            Picture = \"broken.bmp\"",
         "test.design:12: picture \"broken.bmp\" is not a BMP file"},
        {13, "    Clack: TTimer", "test.design:13: TTestForm has no field Clack"},
        {13, "    Panel: TTimer", "test.design:13: a second component named Panel"},
        {9, "        Picture: TPanel",
         "test.design:9: TTestForm's field Picture cannot hold a TPanel"},
        {10, "            Inner: TImage",
         "test.design:10: Inner is a control inside a component that holds no controls"},
        {2, "Main: TForm1", "test.design:2: the design describes a TForm1, not a TTestForm"},
        {1, "    Loose = 1", "test.design:1: a property outside any component"},
        {6, "Other: TTestForm", "test.design:6: a second component at the top level"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = kDesign;
        lines.at(c.line - 1) = c.replacement;
        SCOPED_TRACE(c.replacement);
        try {
            Build(Joined(lines));
            ADD_FAILURE() << "built without an error";
        } catch (const EDesignError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << error.what();
        }
    }
}

TEST_F(DesignTest, EveryFieldMustHaveItsComponent) {
    std::vector<std::string> lines(kDesign.begin(), kDesign.begin() + 12); // without the timer
    try {
        Build(Joined(lines));
        ADD_FAILURE() << "built without an error";
    } catch (const EDesignError& error) {
        EXPECT_STREQ(error.what(),
                     "test.design:2: TTestForm's field Clock has no component in the design");
    }
}

} // namespace
