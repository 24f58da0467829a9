#include "TControl.h"

#include "DesignReader.h"
#include "TWinControl.h"

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
    if (m_parent)
        m_parent->RemoveControl(*this);
}

template <class Change> void TControl::Reposition(Change change) {
    Invalidate();
    change();
    Invalidate();
}

void TControl::SetLeft(Integer left) {
    if (left != m_left)
        Reposition([&] { m_left = left; });
}

void TControl::SetTop(Integer top) {
    if (top != m_top)
        Reposition([&] { m_top = top; });
}

void TControl::SetWidth(Integer width) {
    if (width != m_width)
        Reposition([&] { m_width = width; });
}

void TControl::SetHeight(Integer height) {
    if (height != m_height)
        Reposition([&] { m_height = height; });
}

void TControl::SetVisible(bool visible) {
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (m_parent)
        m_parent->InvalidateChildArea(BoundsRect());
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == m_parent)
        return;
    Invalidate();
    if (m_parent)
        m_parent->RemoveControl(*this);
    m_parent = parent;
    if (m_parent)
        m_parent->InsertControl(*this);
    Invalidate();
}

void TControl::Invalidate() const {
    if (m_visible && m_parent)
        m_parent->InvalidateChildArea(BoundsRect());
}

void TControl::Paint(TCanvas&, std::int64_t, std::int64_t, const TRect&) const {}

bool TControl::SetDesignProperty(const TDesignProperty& property, TDesignReader& reader) {
    const std::string_view name = property.Name;
    if (name == "Left")
        SetLeft(reader.ReadInteger(property));
    else if (name == "Top")
        SetTop(reader.ReadInteger(property));
    else if (name == "Width")
        SetWidth(reader.ReadInteger(property));
    else if (name == "Height")
        SetHeight(reader.ReadInteger(property));
    else if (name == "Visible")
        SetVisible(reader.ReadBoolean(property));
    else
        return TComponent::SetDesignProperty(property, reader);
    return true;
}
