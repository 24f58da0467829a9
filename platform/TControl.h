#pragma once

#include "TComponent.h"
#include "TRect.h"
#include "Types.h"

class TCanvas;
class TWinControl;
class TWindowSystem;

// A control has a place inside its parent and may be hidden. Assigning a new value to Left,
// Top, Width, Height or Visible marks the control's old and new places for redrawing and never
// paints; assigning the value a property already has changes nothing.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    static constexpr TClass Class{"TControl", &TComponent::Class};
    const TClass& ClassType() const override { return Class; }

    Integer Left() const { return m_left; }
    Integer Top() const { return m_top; }
    Integer Width() const { return m_width; }
    Integer Height() const { return m_height; }
    bool Visible() const { return m_visible; }
    void SetLeft(Integer left);
    void SetTop(Integer top);
    void SetWidth(Integer width);
    void SetHeight(Integer height);
    void SetVisible(bool visible);

    TWinControl* Parent() const { return m_parent; }
    void SetParent(TWinControl* parent);

    // The control's place in its parent's client coordinates.
    TRect BoundsRect() const { return TRect::FromBounds(m_left, m_top, m_width, m_height); }

    // Paints the control; origin is where the parent's client area starts on the canvas, and
    // nothing may be drawn outside clip.
    virtual void Paint(TCanvas& canvas, std::int64_t originLeft, std::int64_t originTop,
                       const TRect& clip) const;

    bool SetDesignProperty(const TDesignProperty& property, TDesignReader& reader) override;

protected:
    void Invalidate() const;

private:
    friend class TWinControl; // clears m_parent when the parent goes first

    template <class Change> void Reposition(Change change);

    Integer m_left{0};
    Integer m_top{0};
    Integer m_width{0};
    Integer m_height{0};
    bool m_visible{true};
    TWinControl* m_parent{nullptr};
};
