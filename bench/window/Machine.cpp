#include "Machine.h"

#include <QFile>
#include <QSysInfo>
#include <QTextStream>
#include <QtGlobal>
#include <thread>

namespace {

QString CpuModel() {
    QFile cpuinfo("/proc/cpuinfo");
    if (!cpuinfo.open(QIODevice::ReadOnly | QIODevice::Text))
        return "unknown";
    QTextStream lines(&cpuinfo);
    for (QString line; lines.readLineInto(&line);)
        if (line.startsWith("model name"))
            return line.section(':', 1).trimmed();
    return "unknown";
}

} // namespace

TMachine DescribeMachine() {
    return {CpuModel(),
            static_cast<int>(std::thread::hardware_concurrency()),
            QSysInfo::prettyProductName(),
            QSysInfo::kernelVersion(),
            qVersion(),
            TANKTOY_COMPILER};
}

QString LoadAverage() {
    QFile file("/proc/loadavg");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return "unknown";
    return QString::fromLatin1(file.readAll()).section(' ', 0, 2);
}
