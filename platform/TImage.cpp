#include "TImage.h"

#include "DesignReader.h"
#include "TCanvas.h"

#include <algorithm>

void TImage::SetPicture(TBitmap picture) {
    m_picture = std::move(picture);
    Invalidate();
}

void TImage::Paint(TCanvas& canvas, std::int64_t originLeft, std::int64_t originTop,
                   const TRect& clip) const {
    if (m_picture.Empty())
        return;
    const TRect place = BoundsRect().Offset(originLeft, originTop);
    const TRect picture =
        TRect::FromBounds(place.Left, place.Top, std::min(Width(), m_picture.Width()),
                          std::min(Height(), m_picture.Height()));
    const TRect shown = picture.Intersected(clip);
    if (!shown.IsEmpty())
        canvas.DrawBitmap(shown, m_picture, shown.Left - place.Left, shown.Top - place.Top);
}

bool TImage::SetDesignProperty(const TDesignProperty& property, TDesignReader& reader) {
    if (property.Name != "Picture")
        return TControl::SetDesignProperty(property, reader);
    SetPicture(reader.ReadPicture(property));
    return true;
}
