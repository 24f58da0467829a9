#include "ChildProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <stdexcept>

TChildProcess::TChildProcess(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment, const QString& logFile,
                             TOutput output)
    : m_logFile(logFile) {
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessEnvironment(environment);
    m_process.setStandardInputFile(QProcess::nullDevice());
    if (output == TOutput::ToLog) {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(logFile);
    } else {
        m_process.setStandardErrorFile(logFile);
    }
    m_process.start();
    if (!m_process.waitForStarted(10'000))
        throw std::runtime_error("cannot start " + program.toStdString() + ": " +
                                 m_process.errorString().toStdString());
}

TChildProcess::~TChildProcess() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5'000)) {
        m_process.kill();
        m_process.waitForFinished(5'000);
    }
}

bool TChildProcess::Running() {
    return m_process.state() == QProcess::Running && !m_process.waitForFinished(0);
}

QString TChildProcess::ReadLine(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_process.canReadLine() && !deadline.hasExpired())
        if (!m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
    if (!m_process.canReadLine())
        return {};
    return QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

QString TChildProcess::LogTail() const {
    QFile log(m_logFile);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = log.readAll();
    return QString::fromLocal8Bit(text.right(500)).trimmed();
}
