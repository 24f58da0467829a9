#include "Unit1.h"

#include "Unit1Files.h"
#include "VirtualKeys.h"
#include "Wrapping.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner, {"Unit1.design", Unit1Files()}) {
    PublishComponent("Panel1", Panel1);
    PublishComponent("gt1", gt1);
    PublishComponent("gt2", gt2);
    PublishComponent("gt3", gt3);
    PublishComponent("gt4", gt4);
    PublishComponent("Tbgt1", Tbgt1);
    PublishComponent("Tbgt2", Tbgt2);
    PublishComponent("Tbgt3", Tbgt3);
    PublishComponent("Tbgt4", Tbgt4);
    PublishComponent("gbull", gbull);
    PublishHandler("FormKeyDown", &TForm1::FormKeyDown);
    PublishHandler("Tbgt1Timer", &TForm1::Tbgt1Timer);
    PublishHandler("Tbgt3Timer", &TForm1::Tbgt3Timer);
    PublishHandler("Tbgt2Timer", &TForm1::Tbgt2Timer);
    PublishHandler("Tbgt4Timer", &TForm1::Tbgt4Timer);
    PublishHandler("FormCreate", &TForm1::FormCreate);
}

void TForm1::FormCreate(TObject*) {
    gt1->SetVisible(true);
    gt2->SetVisible(false);
    gt3->SetVisible(false);
    gt4->SetVisible(false);
    gbull->SetVisible(false);
}

void TForm1::FormKeyDown(TObject*, Word& Key, TShiftState) {
    // The other three tank pictures catch up with the tank's position from before this event.
    for (TImage* picture : {gt2, gt3, gt4}) {
        picture->SetLeft(gt1->Left());
        picture->SetTop(gt1->Top());
    }

    // Fire from the tank picture on screen. The shot's corner goes on the tank's edge along the
    // line of fire, and 12 pixels across it, where the barrel is. The shot stays hidden until its
    // first tick.
    if (Key == VK_SPACE) {
        struct TShot {
            TImage* Facing;
            Integer Left, Top;
            TTimer* On;
            TTimer* Off[3];
        };
        const TShot shots[] = {
            {gt1, 12, 0, Tbgt1, {Tbgt2, Tbgt3, Tbgt4}},
            {gt2, 25, 12, Tbgt2, {Tbgt1, Tbgt3, Tbgt4}},
            {gt3, 12, 25, Tbgt3, {Tbgt2, Tbgt1, Tbgt4}},
            {gt4, 0, 12, Tbgt4, {Tbgt3, Tbgt2, Tbgt1}},
        };
        for (const TShot& shot : shots) {
            if (!shot.Facing->Visible())
                continue;
            gbull->SetLeft(WrapAdd(gt1->Left(), shot.Left));
            gbull->SetTop(WrapAdd(gt1->Top(), shot.Top));
            shot.On->SetEnabled(true);
            for (TTimer* other : shot.Off)
                other->SetEnabled(false);
        }
    }

    // Drive the tank 4 pixels and remember which way it now faces.
    auto face = [this](bool up, bool down, bool left, bool right) {
        FacingUp = up;
        FacingDown = down;
        FacingLeft = left;
        FacingRight = right;
    };
    if (Key == VK_UP) {
        gt1->SetTop(WrapAdd(gt1->Top(), -4));
        face(true, false, false, false);
    }
    if (Key == VK_DOWN) {
        gt1->SetTop(WrapAdd(gt1->Top(), 4));
        face(false, true, false, false);
    }
    if (Key == VK_LEFT) {
        gt1->SetLeft(WrapAdd(gt1->Left(), -4));
        face(false, false, true, false);
    }
    if (Key == VK_RIGHT) {
        gt1->SetLeft(WrapAdd(gt1->Left(), 4));
        face(false, false, false, true);
    }

    // Show the picture of the facing. Until the first arrow key the start picture stays.
    auto show = [this](bool up, bool right, bool down, bool left) {
        gt1->SetVisible(up);
        gt2->SetVisible(right);
        gt3->SetVisible(down);
        gt4->SetVisible(left);
    };
    if (FacingUp)
        show(true, false, false, false);
    if (FacingLeft)
        show(false, false, false, true);
    if (FacingDown)
        show(false, false, true, false);
    if (FacingRight)
        show(false, true, false, false);
}

void TForm1::Tbgt1Timer(TObject*) {
    gbull->SetTop(WrapAdd(gbull->Top(), -6));
    gbull->SetVisible(true);
}

void TForm1::Tbgt2Timer(TObject*) {
    gbull->SetLeft(WrapAdd(gbull->Left(), 6));
    gbull->SetVisible(true);
}

void TForm1::Tbgt3Timer(TObject*) {
    gbull->SetTop(WrapAdd(gbull->Top(), 6));
    gbull->SetVisible(true);
}

void TForm1::Tbgt4Timer(TObject*) {
    gbull->SetLeft(WrapAdd(gbull->Left(), -6));
    gbull->SetVisible(true);
}
