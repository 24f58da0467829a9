#include "HeadlessWindowSystem.h"
#include "TApplication.h"
#include "TCanvas.h"
#include "TImage.h"
#include "TPanel.h"
#include "TTimer.h"
#include "TestBitmap.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

// A form with a panel at (48, 24), 521 x 361, and a 25 x 25 picture on it at (104, 48).
class ControlTest : public testing::Test {
protected:
    THeadlessWindowSystem windowSystem;
    TApplication application{windowSystem, "toy"};
    TForm& form = application.Create<TForm>(TFormDesign{});
    TPanel& panel = application.Create<TPanel>();
    TImage& image = application.Create<TImage>();

    void SetUp() override {
        panel.SetParent(&form);
        panel.SetLeft(48);
        panel.SetTop(24);
        panel.SetWidth(521);
        panel.SetHeight(361);
        Place(image, 104, 48, 25);
        windowSystem.ClearInvalidated();
    }

    void Place(TImage& picture, Integer left, Integer top, Integer size) {
        picture.SetParent(&panel);
        picture.SetLeft(left);
        picture.SetTop(top);
        picture.SetWidth(size);
        picture.SetHeight(size);
        picture.SetPicture(TBitmap::FromBmpFile(MakeBmpFile(size, size)));
    }
};

TEST_F(ControlTest, AMoveMarksTheOldAndTheNewPlaceInTheWindow) {
    image.SetLeft(108);
    EXPECT_EQ(windowSystem.Invalidated(),
              (std::vector<TRect>{{152, 72, 177, 97}, {156, 72, 181, 97}}));
}

TEST_F(ControlTest, AssigningTheCurrentValueMarksNothing) {
    image.SetLeft(104);
    image.SetTop(48);
    image.SetVisible(true);
    EXPECT_TRUE(windowSystem.Invalidated().empty());
}

TEST_F(ControlTest, AHiddenControlMovesWithoutMarksAndMarksWhenShown) {
    image.SetVisible(false);
    windowSystem.ClearInvalidated();
    image.SetLeft(0);
    image.SetTop(0);
    EXPECT_TRUE(windowSystem.Invalidated().empty());
    image.SetVisible(true);
    EXPECT_EQ(windowSystem.Invalidated(), (std::vector<TRect>{{48, 24, 73, 49}}));
}

TEST_F(ControlTest, MarksAreClippedToTheParent) {
    image.SetLeft(510); // 14 of its 25 columns stick out on the right
    image.SetLeft(kMax);
    image.SetLeft(kMin);
    EXPECT_EQ(windowSystem.Invalidated(),
              (std::vector<TRect>{{152, 72, 177, 97}, {558, 72, 569, 97}, {558, 72, 569, 97}}));
}

class TRecordingCanvas : public TCanvas {
public:
    std::vector<std::string> calls;

    void FillRect(const TRect& area, TColor color) override {
        calls.push_back("fill " + Text(area) + " " + std::to_string(static_cast<int>(color)));
    }
    void DrawBitmap(const TRect& target, const TBitmap& picture, std::int64_t sourceLeft,
                    std::int64_t sourceTop) override {
        calls.push_back("draw " + Text(target) + " " + std::to_string(picture.Width()) + " from " +
                        std::to_string(sourceLeft) + "," + std::to_string(sourceTop));
    }

private:
    static std::string Text(const TRect& r) {
        return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" +
               std::to_string(r.Right) + "," + std::to_string(r.Bottom);
    }
};

TEST_F(ControlTest, PaintingDrawsFaceBevelThenVisiblePicturesInOrderClippedToThePanel) {
    TImage& hidden = application.Create<TImage>();
    Place(hidden, 10, 10, 9);
    hidden.SetVisible(false);
    TImage& shot = application.Create<TImage>();
    Place(shot, -4, 357, 9); // past the left and bottom edges

    TRecordingCanvas canvas;
    form.PaintClient(canvas, {0, 0, 700, 500});
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{
                                "fill 0,0-700,500 0",    // the window's face
                                "fill 48,24-569,385 0",  // the panel's face
                                "fill 48,24-569,25 1",   // highlight along the top
                                "fill 48,24-49,385 1",   // and the left
                                "fill 48,384-569,385 2", // shadow along the bottom
                                "fill 568,24-569,385 2", // and the right
                                "draw 152,72-177,97 25 from 0,0",
                                "draw 48,381-53,385 9 from 4,0",
                            }));
}

TEST_F(ControlTest, PicturesAtThe32BitLimitsAreNotDrawn) {
    for (const auto& [left, top] :
         {std::pair{kMax, 48}, {kMin, 48}, {104, kMax}, {kMin, kMin}, {kMax - 10, kMax - 10}}) {
        image.SetLeft(left);
        image.SetTop(top);
        TRecordingCanvas canvas;
        form.PaintClient(canvas, {0, 0, 700, 500});
        EXPECT_EQ(canvas.calls.size(), 6u) << left << "," << top; // the fills alone
    }
}

TEST_F(ControlTest, PaintingOnlyTouchesTheAreaAskedFor) {
    TRecordingCanvas canvas;
    form.PaintClient(canvas, {150, 70, 160, 80});
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"fill 150,70-160,80 0", "fill 150,70-160,80 0",
                                        "draw 152,72-160,80 25 from 0,0"}));
}

TEST_F(ControlTest, OnlyWindowedControlsCountForScrolling) {
    image.SetLeft(2000);
    EXPECT_EQ(form.ScrollRange(), (TRect{0, 0, 569, 385}));
}

TEST(Ownership, AnOwnerFreesWhatItOwnsNewestFirst) {
    std::vector<std::string> freed;
    struct TLogged : TComponent {
        TLogged(TComponent* owner, std::string name, std::vector<std::string>& log)
            : TComponent(owner), m_log(log) {
            SetName(std::move(name));
        }
        ~TLogged() override { m_log.push_back(Name()); }
        std::vector<std::string>& m_log;
    };
    {
        THeadlessWindowSystem windowSystem;
        TApplication application(windowSystem, "tanktoy");
        TLogged& root = application.Create<TLogged>("root", freed);
        TLogged& first = root.Create<TLogged>("first", freed);
        first.Create<TLogged>("first's own", freed);
        root.Create<TLogged>("second", freed);
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"root", "second", "first", "first's own"}));
}

TEST(Ownership, EveryComponentBelongsToTheApplication) {
    EXPECT_THROW(TTimer(nullptr), std::invalid_argument);
}

} // namespace
