#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <sys/types.h>

// A program the probe has started, stopped when this goes: asked to end, then killed if it has
// not within a few seconds. What it writes goes to its log file, stdout too unless the caller
// wants to read that.
class TChildProcess {
public:
    enum class TOutput { ToLog, ToCaller };

    TChildProcess(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment, const QString& logFile,
                  TOutput output = TOutput::ToLog);
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    pid_t Pid() const { return static_cast<pid_t>(m_process.processId()); }
    // Without an event loop QProcess learns of the end only when asked, so this asks.
    bool Running();
    // Waits for a line on the program's stdout, for at most timeoutMs; empty if none came.
    QString ReadLine(int timeoutMs);
    // The end of the program's log, for saying why it failed.
    QString LogTail() const;

private:
    QProcess m_process;
    QString m_logFile;
};
