#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TPanel.h"
#include "TTimer.h"

// The toy's main form: a tank on the playfield that the arrow keys drive and turn, and one shot
// that the space bar fires. The whole state lives in the components, apart from the facing flags.
class TForm1 : public TForm {
public:
    // The components, built from the design data.
    TPanel* Panel1{nullptr};
    TImage* gt1{nullptr};   // the tank facing up; its Left and Top are the tank's position
    TImage* gt2{nullptr};   // facing right
    TImage* gt3{nullptr};   // facing down
    TImage* gt4{nullptr};   // facing left
    TTimer* Tbgt1{nullptr}; // moves the shot up
    TTimer* Tbgt2{nullptr}; // right
    TTimer* Tbgt3{nullptr}; // down
    TTimer* Tbgt4{nullptr}; // left
    TImage* gbull{nullptr}; // the shot

    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Tbgt1Timer(TObject* Sender);
    void Tbgt3Timer(TObject* Sender);
    void Tbgt2Timer(TObject* Sender);
    void Tbgt4Timer(TObject* Sender);
    void FormCreate(TObject* Sender);

    explicit TForm1(TComponent* Owner);

    static constexpr TClass Class{"TForm1", &TForm::Class};
    const TClass& ClassType() const override { return Class; }

private:
    // Which arrow key came last; none is set until the first one.
    bool FacingUp{false};
    bool FacingDown{false};
    bool FacingLeft{false};
    bool FacingRight{false};
};

extern TForm1* Form1;
