#pragma once

#include "EmbeddedFile.h"
#include "Events.h"
#include "TColor.h"
#include "TWinControl.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    // What the form does last as it goes: forgets itself where the program kept it.
    void ForgetOnDestroy(std::function<void()> forget) { m_forget = std::move(forget); }

    void InvalidateChildArea(const TRect& area) const override;
    bool SetDesignProperty(const TDesignProperty& property, TDesignReader& reader) override;

protected:
    // Binds the component of that name in the design data to field, which it must be able to
    // hold, and the handler of that name to handler. The form keeps each name as it is given: a
    // string literal.
    template <class T> void PublishComponent(std::string_view name, T*& field) {
        m_fields.push_back(
            {.Name = name, .Class = &T::Class, .Bind = [&field](TComponent& component) {
                 field = static_cast<T*>(&component);
             }});
    }
    template <class Form>
    void PublishHandler(std::string_view name, void (Form::*handler)(TObject*)) {
        TNotifyEvent event = [this, handler](TObject* sender) {
            (static_cast<Form*>(this)->*handler)(sender);
        };
        m_handlers.push_back({.Name = name, .Notify = std::move(event), .Key = {}});
    }
    template <class Form>
    void PublishHandler(std::string_view name,
                        void (Form::*handler)(TObject*, Word&, TShiftState)) {
        TKeyEvent event = [this, handler](TObject* sender, Word& key, TShiftState shift) {
            (static_cast<Form*>(this)->*handler)(sender, key, shift);
        };
        m_handlers.push_back({.Name = name, .Notify = {}, .Key = std::move(event)});
    }

private:
    friend class TDesignReader;
    // Runs an event handler; an error it raises is reported by the application.
    template <class Handler> void HandleEvent(Handler handler);

    struct TPublishedField {
        std::string_view Name;
        const TClass* Class;
        std::function<void(TComponent&)> Bind;
    };
    // A handler of one of the two kinds, the other left empty.
    struct TPublishedHandler {
        std::string_view Name;
        TNotifyEvent Notify;
        TKeyEvent Key;
    };

    TFormDesign m_design;
    std::vector<TPublishedField> m_fields;
    std::vector<TPublishedHandler> m_handlers;

    std::string m_caption;
    TColor m_color{TColor::clBtnFace};
    TNotifyEvent m_onCreate;
    TKeyEvent m_onKeyDown;
    std::function<void()> m_forget;
};
