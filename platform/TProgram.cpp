#include "TProgram.h"

#include "Exceptions.h"

#include <utility>

TProgram::TProgram(std::unique_ptr<TWindowSystem> windowSystem, std::string title)
    : m_windowSystem(std::move(windowSystem)),
      m_application(std::make_unique<TApplication>(*m_windowSystem, std::move(title))) {}

TProgram::TProgram(std::unique_ptr<TWindowSystem> windowSystem, std::string title,
                   TMessages messages)
    : TProgram(std::move(windowSystem), std::move(title)) {
    m_messages = std::move(messages);
}

int TProgram::Run(TCreateForms createForms) {
    try {
        createForms(*m_application);
    } catch (const EDesignError& error) {
        SayProgramMessage(m_messages, error.what());
        return 1;
    }
    m_application->Run();
    return 0;
}
