#pragma once

#include "ProgramMessages.h"
#include "TApplication.h"
#include "TWindowSystem.h"

#include <functional>
#include <memory>
#include <string>

// The program's start-up, the same on every window system:
//   1. the application object, on the shell's window system;
//   2. the forms, each built from its design data with its OnCreate last; the first is the main
//      form;
//   3. the main form's window shown and the loop run, through the window system;
//   4. the end: freeing the program frees the forms, which stops their timers, and then the
//      window system.
// It owns the window system and the application, both on the heap, so it may be moved: a shell
// whose loop returns at once (a web page's, which goes on running after main) moves it into a
// holder of its own that lives as long as the page.
class TProgram {
public:
    // What step 2 creates, in order; the toy's is CreateToyForms.
    using TCreateForms = void (*)(TApplication& application);

    // Step 1. The title is the application's (ProgramTitle.h); messages go to `messages`, or to
    // standard error (SayProgramMessage).
    TProgram(std::unique_ptr<TWindowSystem> windowSystem, std::string title);
    TProgram(std::unique_ptr<TWindowSystem> windowSystem, std::string title, TMessages messages);

    // Steps 2 and 3. Returns the exit status: 0 once the loop has ended (or, on a loop that
    // returns at once, has started), 1 when a form's design data cannot be built, after one line
    // "tanktoy: WHAT IS WRONG" on the messages.
    int Run(TCreateForms createForms);

    TApplication& Application() const { return *m_application; }
    TWindowSystem& WindowSystem() const { return *m_windowSystem; }

private:
    // Declared first, so that it goes last: the forms stop their timers through it.
    std::unique_ptr<TWindowSystem> m_windowSystem;
    std::unique_ptr<TApplication> m_application;
    // Standard error when empty.
    TMessages m_messages;
};
