#pragma once

#include "TColor.h"
#include "TWinControl.h"

// A panel: a raised face inside its rectangle (PaintRaisedFace), with its controls on it. It
// takes no keyboard focus: the layer has no focus of its own, and each shell's window sends every
// key-down to the form, whatever of the toolkit's own it is made of.
class TPanel : public TWinControl {
public:
    using TWinControl::TWinControl;

    static constexpr TClass Class{"TPanel", &TWinControl::Class};
    const TClass& ClassType() const override { return Class; }

    void Paint(TCanvas& canvas, std::int64_t originLeft, std::int64_t originTop,
               const TRect& clip) const override;
};
