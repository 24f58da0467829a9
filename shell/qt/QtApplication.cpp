#include "QtApplication.h"

#include "QtEnvironment.h"
#include "StartUpMessages.h"

TQtApplication::TQtApplication(const std::string& title) : m_name(title) {
    PrepareQtEnvironment();
    QApplication::setApplicationName(QString::fromStdString(title));
    const TStartUpMessages startUp;
    m_qt.emplace(m_argc, m_argv);
}
