#include "TApplication.h"

#include "ErrorReportText.h"

#include <utility>

TApplication::TApplication(TWindowSystem& windowSystem, std::string title)
    : TComponent(*this), m_windowSystem(windowSystem), m_title(std::move(title)) {}

// The forms go while the application, and so the window system, is still whole: their timers
// stop on the way out.
TApplication::~TApplication() {
    DestroyComponents();
}

void TApplication::Run() {
    if (m_mainForm)
        m_windowSystem.Run(*m_mainForm);
}

void TApplication::ShowException(const std::exception& error) {
    m_windowSystem.ShowError(m_title, WithFullStop(error.what()));
}
