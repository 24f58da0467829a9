#pragma once

#include "TBitmap.h"
#include "TControl.h"

// A control that shows a picture, unscaled and opaque, its top-left corner on the control's.
class TImage : public TControl {
public:
    using TControl::TControl;

    static constexpr TClass Class{"TImage", &TControl::Class};
    const TClass& ClassType() const override { return Class; }

    const TBitmap& Picture() const { return m_picture; }
    void SetPicture(TBitmap picture);

    void Paint(TCanvas& canvas, std::int64_t originLeft, std::int64_t originTop,
               const TRect& clip) const override;
    bool SetDesignProperty(const TDesignProperty& property, TDesignReader& reader) override;

private:
    TBitmap m_picture;
};
