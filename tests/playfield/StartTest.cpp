#include "PlayfieldFixture.h"
#include "VirtualKeys.h"

namespace {

using Start = PlayfieldTest;

TEST_F(Start, OnlyTheTankFacingUpShowsAndEverythingKeepsItsDesignPlace) {
    EXPECT_EQ(Shown(), "gt1");
    EXPECT_EQ(At(form->gt1), std::pair(104, 48));
    EXPECT_EQ(At(form->gt2), std::pair(136, 48));
    EXPECT_EQ(At(form->gt3), std::pair(168, 48));
    EXPECT_EQ(At(form->gt4), std::pair(200, 48));
    EXPECT_EQ(At(form->gbull), std::pair(160, 128));
    EXPECT_FALSE(form->gbull->Visible());
    EXPECT_EQ(Running(), "");
    EXPECT_EQ(windowSystem.RunningTimers(), 0u);

    EXPECT_EQ(form->Caption(), "Form1");
    EXPECT_EQ(form->Panel1->BoundsRect(), (TRect{48, 24, 569, 385}));
    EXPECT_EQ(form->Tbgt1->Interval(), 1u);
}

TEST_F(Start, TheApplicationShowsTheFirstFormAsItsMainWindow) {
    EXPECT_EQ(application.MainForm(), form);
    EXPECT_EQ(application.Title(), "tanktoy");
    application.Run();
    EXPECT_EQ(windowSystem.ShownForm(), form);
}

TEST_F(Start, TheSizesOfThePicturesComeFromTheirFiles) {
    for (const TImage* picture : {form->gt1, form->gt2, form->gt3, form->gt4})
        EXPECT_EQ(std::pair(picture->Picture().Width(), picture->Picture().Height()),
                  std::pair(25, 25));
    EXPECT_EQ(std::pair(form->gbull->Picture().Width(), form->gbull->Picture().Height()),
              std::pair(9, 9));
}

} // namespace
