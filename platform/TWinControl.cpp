#include "TWinControl.h"

#include <algorithm>

TWinControl::~TWinControl() {
    // The children may be freed after their parent; they must not reach back to it.
    for (TControl* control : m_controls)
        control->m_parent = nullptr;
}

void TWinControl::InsertControl(TControl& control) {
    m_controls.push_back(&control);
}

void TWinControl::RemoveControl(TControl& control) {
    std::erase(m_controls, &control);
}

void TWinControl::InvalidateChildArea(const TRect& area) const {
    const TRect visible = area.Intersected(ClientRect());
    if (visible.IsEmpty() || !Visible() || !Parent())
        return;
    Parent()->InvalidateChildArea(visible.Offset(Left(), Top()));
}

void TWinControl::PaintControls(TCanvas& canvas, std::int64_t originLeft, std::int64_t originTop,
                                const TRect& clip) const {
    for (const TControl* control : m_controls)
        if (control->Visible())
            control->Paint(canvas, originLeft, originTop, clip);
}
