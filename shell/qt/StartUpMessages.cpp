#include "StartUpMessages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// What Qt said before the fatal message; a handler is a plain function, so it lives here.
QStringList& SaidBefore() {
    static QStringList said;
    return said;
}

// The display plugins' words for a display that cannot be reached.
bool NamesAMissingDisplay(const QString& message) {
    return message.contains(QLatin1String("could not connect to display")) ||
           message.contains(QLatin1String("Failed to create wl_display"));
}

void Print(const QString& line) {
    std::fprintf(stderr, "tanktoy: %s\n", line.toLocal8Bit().constData());
}

void Watch(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        SaidBefore().append(message);
        return;
    }
    const QStringList& said = SaidBefore();
    if (std::any_of(said.begin(), said.end(), NamesAMissingDisplay) ||
        NamesAMissingDisplay(message)) {
        Print(QStringLiteral("cannot open a display to show the window on"));
    } else {
        // The warning just before the fatal message names the cause; the fatal one only says that
        // the program cannot go on.
        const QString cause =
            said.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : said.last();
        Print(QStringLiteral("cannot start: ") + cause);
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace

TStartUpMessages::TStartUpMessages() : m_usual(qInstallMessageHandler(Watch)) {}

TStartUpMessages::~TStartUpMessages() {
    qInstallMessageHandler(m_usual);
    // What Qt said on the way to a working display was only the path it tried.
    SaidBefore().clear();
}
