#include "QtEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace {

bool MaySessionBusExist() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() &&
        QFileInfo::exists(QDir(QString::fromLocal8Bit(runtime)).filePath(QStringLiteral("bus"))))
        return true;
    // D-Bus's last resort: dbus-launch finds a bus that another program announced on the X
    // display, or starts one.
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty();
}

} // namespace

void PrepareQtEnvironment() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    if (!qEnvironmentVariableIsSet("QT_IM_MODULE"))
        qputenv("QT_IM_MODULE", "none");
    qunsetenv("SESSION_MANAGER");
    // An address of a kind that D-Bus knows to refuse at once.
    if (!MaySessionBusExist())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
