#include "QtApplication.h"

#include "QtEnvironment.h"
#include "StartUpMessages.h"

TQtApplication::TQtApplication(const std::string& title) : m_name(title) {
    PrepareQtEnvironment();
    QApplication::setApplicationName(QString::fromStdString(title));
    // Wayland's app id, which Qt otherwise takes from the executable's own file name.
    QGuiApplication::setDesktopFileName(QString::fromStdString(title));
    {
        const TStartUpMessages startUp;
        m_qt.emplace(m_argc, m_argv);
    }
    m_messages.emplace();
}
