#include "TForm.h"

#include "DesignReader.h"
#include "Exceptions.h"
#include "TApplication.h"
#include "TCanvas.h"

#include <algorithm>
#include <limits>

TForm::TForm(TComponent* owner, const TFormDesign& design) : TWinControl(owner), m_design(design) {}

TForm::~TForm() {
    Application().WindowSystem().FormDestroyed(*this);
    if (m_forget)
        m_forget();
}

void TForm::Build() {
    const auto text =
        std::find_if(m_design.Files.begin(), m_design.Files.end(),
                     [&](const TEmbeddedFile& file) { return file.Name == m_design.SourceName; });
    if (text == m_design.Files.end())
        throw EDesignError("no design data named " + std::string(m_design.SourceName));
    const std::string_view source(reinterpret_cast<const char*>(text->Bytes.data()),
                                  text->Bytes.size());
    TDesignReader(*this, m_design.SourceName, m_design.Files)
        .Read(ParseDesign(m_design.SourceName, source));
    HandleEvent([&] {
        if (m_onCreate)
            m_onCreate(this);
    });
}

void TForm::DispatchKeyDown(Word key, TShiftState shift) {
    HandleEvent([&] {
        if (m_onKeyDown)
            m_onKeyDown(this, key, shift);
    });
}

template <class Handler> void TForm::HandleEvent(Handler handler) {
    Application().Dispatch(handler);
}

void TForm::PaintClient(TCanvas& canvas, const TRect& area) const {
    canvas.FillRect(area, m_color);
    PaintControls(canvas, 0, 0, area);
}

TRect TForm::ScrollRange() const {
    TRect range;
    for (const TControl* control : Controls())
        if (control->Visible() && ClassCast<TWinControl>(control)) {
            range.Right = std::max(range.Right, control->BoundsRect().Right);
            range.Bottom = std::max(range.Bottom, control->BoundsRect().Bottom);
        }
    return range;
}

void TForm::InvalidateChildArea(const TRect& area) const {
    // Keep what reaches the window system inside the 32-bit coordinates toolkits work in.
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max() / 2;
    const TRect visible = area.Intersected({-limit, -limit, limit, limit});
    if (!visible.IsEmpty())
        Application().WindowSystem().Invalidate(*this, visible);
}

bool TForm::SetDesignProperty(const TDesignProperty& property, TDesignReader& reader) {
    const std::string_view name = property.Name;
    if (name == "Caption")
        SetCaption(reader.ReadString(property));
    else if (name == "Color")
        SetColor(reader.ReadColor(property));
    else if (name == "OnCreate")
        SetOnCreate(reader.ReadNotifyEvent(property));
    else if (name == "OnKeyDown")
        SetOnKeyDown(reader.ReadKeyEvent(property));
    else
        return TWinControl::SetDesignProperty(property, reader);
    return true;
}
