#include "StartUpMessages.h"

#include "ProgramMessages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// What was said before the fatal message, and where standard error was meanwhile; a message
// handler is a plain function, so they live here.
struct TSaid {
    QStringList Messages;
    // The real standard error while it is caught in a file, or -1.
    int Stderr{-1};
    std::FILE* Caught{nullptr};
};

TSaid& Said() {
    static TSaid said;
    return said;
}

void CatchStderr() {
    TSaid& said = Said();
    std::fflush(stderr);
    said.Caught = std::tmpfile();
    if (!said.Caught)
        return;
    said.Stderr = dup(STDERR_FILENO);
    if (said.Stderr >= 0 && dup2(fileno(said.Caught), STDERR_FILENO) >= 0)
        return;
    // Standard error stays where it was, and nothing is caught.
    if (said.Stderr >= 0)
        close(said.Stderr);
    said.Stderr = -1;
    std::fclose(said.Caught);
    said.Caught = nullptr;
}

// Gives standard error back and returns what was written to it meanwhile.
QByteArray ReleaseStderr() {
    TSaid& said = Said();
    if (!said.Caught)
        return {};
    std::fflush(stderr);
    dup2(said.Stderr, STDERR_FILENO);
    close(said.Stderr);
    QByteArray written;
    std::rewind(said.Caught);
    char chunk[4096];
    while (const std::size_t read = std::fread(chunk, 1, sizeof chunk, said.Caught))
        written.append(chunk, static_cast<qsizetype>(read));
    std::fclose(said.Caught);
    said.Caught = nullptr;
    return written;
}

// The display plugins' words for a display that cannot be reached.
bool NamesAMissingDisplay(const QString& message) {
    return message.contains(QLatin1String("could not connect to display")) ||
           message.contains(QLatin1String("Failed to create wl_display"));
}

// The last line a library wrote, as a reason: without its "error: " and its full stop.
QString ReasonIn(const QByteArray& written) {
    const QStringList lines =
        QString::fromLocal8Bit(written).trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return {};
    QString reason = lines.last().trimmed();
    if (reason.startsWith(QLatin1String("error: ")))
        reason.remove(0, 7);
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

void Print(const QString& line) {
    SayProgramMessage({}, line.toLocal8Bit().constData());
}

void Watch(QtMsgType type, const QMessageLogContext&, const QString& message) {
    TSaid& said = Said();
    if (type != QtFatalMsg) {
        said.Messages.append(message);
        return;
    }
    const QString reason = ReasonIn(ReleaseStderr());
    const QStringList& messages = said.Messages;
    if (std::any_of(messages.begin(), messages.end(), NamesAMissingDisplay) ||
        NamesAMissingDisplay(message)) {
        QString line = QStringLiteral("cannot open a display to show the window on");
        if (!reason.isEmpty())
            line += QStringLiteral(": ") + reason;
        Print(line);
    } else {
        // The warning just before the fatal message names the cause; the fatal one only says that
        // the program cannot go on.
        const QString cause =
            messages.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : messages.last();
        Print(QStringLiteral("cannot start: ") + cause);
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace

TStartUpMessages::TStartUpMessages() : m_usual(qInstallMessageHandler(Watch)) {
    CatchStderr();
}

TStartUpMessages::~TStartUpMessages() {
    qInstallMessageHandler(m_usual);
    const QByteArray written = ReleaseStderr();
    std::fwrite(written.constData(), 1, static_cast<std::size_t>(written.size()), stderr);
    // What Qt said on the way to a working display was only the path it tried.
    Said().Messages.clear();
}
