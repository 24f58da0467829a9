#include "TProgram.h"

#include "Exceptions.h"

#include <cstdio>
#include <ostream>
#include <utility>

TProgram::TProgram(std::unique_ptr<TWindowSystem> windowSystem, std::string title)
    : m_windowSystem(std::move(windowSystem)),
      m_application(std::make_unique<TApplication>(*m_windowSystem, std::move(title))) {}

TProgram::TProgram(std::unique_ptr<TWindowSystem> windowSystem, std::string title,
                   std::ostream& messages)
    : TProgram(std::move(windowSystem), std::move(title)) {
    m_messages = &messages;
}

int TProgram::Run(TCreateForms createForms) {
    try {
        createForms(*m_application);
    } catch (const EDesignError& error) {
        if (m_messages)
            *m_messages << "tanktoy: " << error.what() << std::endl;
        else
            std::fprintf(stderr, "tanktoy: %s\n", error.what());
        return 1;
    }
    m_application->Run();
    return 0;
}
