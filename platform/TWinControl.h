#pragma once

#include "TControl.h"

#include <vector>

// A control that holds other controls. It paints them in the order they joined it, each over
// the ones before, and clips them to its own rectangle.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    ~TWinControl() override;

    static constexpr TClass Class{"TWinControl", &TControl::Class};
    const TClass& ClassType() const override { return Class; }

    const std::vector<TControl*>& Controls() const { return m_controls; }

    // Marks an area, in this control's client coordinates, for redrawing.
    virtual void InvalidateChildArea(const TRect& area) const;

protected:
    // The area the children may be seen in, in this control's client coordinates.
    virtual TRect ClientRect() const { return TRect::FromBounds(0, 0, Width(), Height()); }

    void PaintControls(TCanvas& canvas, std::int64_t originLeft, std::int64_t originTop,
                       const TRect& clip) const;

private:
    friend class TControl;
    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);

    std::vector<TControl*> m_controls;
};
