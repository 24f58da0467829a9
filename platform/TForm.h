#pragma once

#include "EmbeddedFile.h"
#include "Events.h"
#include "TColor.h"
#include "TWinControl.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <variant>

// Where a form's design data is: the name of its text among the embedded files, which also hold
// the pictures that it names.
struct TFormDesign {
    std::string_view SourceName;
    std::span<const TEmbeddedFile> Files;
};

// A top-level window. Its Left, Top, Width and Height are the window's place on the screen and
// outer size; its controls stand in its client area. A form class publishes the fields its
// components are bound to and the handlers its events are bound to, by name, and is then built
// from its design data.
class TForm : public TWinControl {
public:
    TForm(TComponent* owner, const TFormDesign& design);
    ~TForm() override;

    static constexpr TClass Class{"TForm", &TWinControl::Class};
    const TClass& ClassType() const override { return Class; }

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption) { m_caption = std::move(caption); }
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { m_color = color; }
    const TNotifyEvent& OnCreate() const { return m_onCreate; }
    void SetOnCreate(TNotifyEvent onCreate) { m_onCreate = std::move(onCreate); }
    const TKeyEvent& OnKeyDown() const { return m_onKeyDown; }
    void SetOnKeyDown(TKeyEvent onKeyDown) { m_onKeyDown = std::move(onKeyDown); }

    // Builds the components from the design data and, as the last step, fires OnCreate.
    // Throws EDesignError when the design cannot be built; an error that OnCreate raises is
    // reported like that of any other handler.
    void Build();

    // Called by the window system for every key-down event of the window. An error raised by
    // the handler is reported by the application, and the program goes on.
    void DispatchKeyDown(Word key, TShiftState shift);

    // Paints an area of the client area: the form's colour, then its controls.
    void PaintClient(TCanvas& canvas, const TRect& area) const;
    // The area that scrolling must reach: the extent of the windowed controls, from the client
    // area's top-left corner. Pictures and other plain controls do not count.
    TRect ScrollRange() const;

    void InvalidateChildArea(const TRect& area) const override;
    bool SetDesignProperty(const TDesignProperty& property, TDesignReader& reader) override;

protected:
    template <class T> void PublishComponent(const std::string& name, T*& field) {
        m_fields[name] = [&field](TComponent& component) {
            field = ClassCast<T>(&component);
            return field != nullptr;
        };
    }
    template <class Form>
    void PublishHandler(const std::string& name, void (Form::*handler)(TObject*)) {
        m_handlers[name] = TNotifyEvent(
            [this, handler](TObject* sender) { (static_cast<Form*>(this)->*handler)(sender); });
    }
    template <class Form>
    void PublishHandler(const std::string& name,
                        void (Form::*handler)(TObject*, Word&, TShiftState)) {
        m_handlers[name] =
            TKeyEvent([this, handler](TObject* sender, Word& key, TShiftState shift) {
                (static_cast<Form*>(this)->*handler)(sender, key, shift);
            });
    }

private:
    friend class TDesignReader;
    // Runs an event handler; an error it raises is reported by the application.
    template <class Handler> void HandleEvent(Handler handler);

    using TFieldBinding = std::function<bool(TComponent&)>;
    using THandler = std::variant<TNotifyEvent, TKeyEvent>;

    TFormDesign m_design;
    std::map<std::string, TFieldBinding, std::less<>> m_fields;
    std::map<std::string, THandler, std::less<>> m_handlers;

    std::string m_caption;
    TColor m_color{TColor::clBtnFace};
    TNotifyEvent m_onCreate;
    TKeyEvent m_onKeyDown;
};
