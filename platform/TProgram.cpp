#include "TProgram.h"

#include "Exceptions.h"

#include <utility>

TProgram::TProgram(std::unique_ptr<TWindowSystem> windowSystem, std::string title,
                   std::ostream& messages)
    : m_windowSystem(std::move(windowSystem)),
      m_application(std::make_unique<TApplication>(*m_windowSystem, std::move(title))),
      m_messages(&messages) {}

int TProgram::Run(TCreateForms createForms) {
    try {
        createForms(*m_application);
    } catch (const EDesignError& error) {
        *m_messages << "tanktoy: " << error.what() << std::endl;
        return 1;
    }
    m_application->Run();
    return 0;
}
