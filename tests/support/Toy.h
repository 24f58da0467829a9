#pragma once

#include "HeadlessWindowSystem.h"
#include "TApplication.h"
#include "Unit1.h"

#include <initializer_list>
#include <string>
#include <utility>

// The toy built from its real design data, on a headless window system whose clock the test
// moves. Ticks arrive every 10 ms.
struct TToy {
    // Declared first, so that it outlives the form it is kept in.
    TForm1* form = nullptr;
    THeadlessWindowSystem windowSystem;
    TApplication application{windowSystem, "tanktoy"};

    TToy() { application.CreateForm(form); }

    void Press(std::initializer_list<Word> keys, TShiftState shift = {}) {
        for (Word key : keys)
            form->DispatchKeyDown(key, shift);
    }
    void Ticks(int count) { windowSystem.Elapse(10 * static_cast<std::uint64_t>(count)); }

    static std::pair<Integer, Integer> At(const TImage* picture) {
        return {picture->Left(), picture->Top()};
    }
    // The tank pictures on screen, by name; exactly one should be.
    std::string Shown() const {
        std::string shown;
        for (const TImage* picture : {form->gt1, form->gt2, form->gt3, form->gt4})
            if (picture->Visible())
                shown += picture->Name();
        return shown;
    }
    const TImage* ShownPicture() const {
        for (const TImage* picture : {form->gt1, form->gt2, form->gt3, form->gt4})
            if (picture->Visible())
                return picture;
        return nullptr;
    }
    // The shot timers that are enabled, by name.
    std::string Running() const {
        std::string running;
        for (const TTimer* timer : {form->Tbgt1, form->Tbgt2, form->Tbgt3, form->Tbgt4})
            if (timer->Enabled())
                running += timer->Name();
        return running;
    }
};
