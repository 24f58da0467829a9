#pragma once

#include "TComponent.h"
#include "TForm.h"
#include "TWindowSystem.h"

#include <exception>
#include <string>

// The application object: owns the forms, runs the message loop through the window system and
// reports the errors that escape event handlers.
class TApplication : public TComponent {
public:
    // The title is worked out once (ProgramTitle.h), and the shell gives the same to its toolkit.
    TApplication(TWindowSystem& windowSystem, std::string title);
    ~TApplication() override;

    static constexpr TClass Class{"TApplication", &TComponent::Class};
    const TClass& ClassType() const override { return Class; }

    // Names the program on the task bar and captions its error boxes.
    const std::string& Title() const { return m_title; }
    TWindowSystem& WindowSystem() const { return m_windowSystem; }
    TForm* MainForm() const { return m_mainForm; }

    // Creates a form of class T, sets reference to it and then builds it from its design data;
    // the first form created becomes the main form. The reference is where the program keeps the
    // form (its global, Form1), which must outlive the application: it is null again once the
    // form is gone.
    template <class T, class... Args> void CreateForm(T*& reference, Args&&... args) {
        T& form = Create<T>(std::forward<Args>(args)...);
        reference = &form;
        form.ForgetOnDestroy([&reference] { reference = nullptr; });
        if (!m_mainForm)
            m_mainForm = &form;
        form.Build();
    }

    // Shows the main form and runs the message loop until it closes.
    void Run();

    // Runs an event handler; an error it raises is shown by the default error report and the
    // program goes on.
    template <class Handler> void Dispatch(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    }
    // The default error report: an error box with the title as its caption.
    void ShowException(const std::exception& error);

private:
    TWindowSystem& m_windowSystem;
    std::string m_title;
    TForm* m_mainForm{nullptr};
};
