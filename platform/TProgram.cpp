#include "TProgram.h"

#include "Exceptions.h"

#include <utility>

TProgram::TProgram(std::unique_ptr<TWindowSystem> windowSystem, std::string title,
                   TMessages messages)
    : m_windowSystem(std::move(windowSystem)),
      m_application(std::make_unique<TApplication>(*m_windowSystem, std::move(title))),
      m_messages(std::move(messages)) {}

int TProgram::Run(TCreateForms createForms) {
    try {
        createForms(*m_application);
    } catch (const EDesignError& error) {
        m_messages(std::string("tanktoy: ") + error.what());
        return 1;
    }
    m_application->Run();
    return 0;
}
