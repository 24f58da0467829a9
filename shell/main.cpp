// The program's entry: the application object, Form1 built from its design data, the window and
// the message loop until the window closes.
#include "ErrorReportText.h"
#include "Exceptions.h"
#include "QtWindowSystem.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Until Qt has opened the display it reports only failures; the one that matters is that there
// is no display, which Qt would end with an abort.
void StartUpMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fputs("tanktoy: cannot open a display to show the window on\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    char fallbackName[] = "tanktoy";
    char* programName = argc > 0 && argv[0] ? argv[0] : fallbackName;
    // Qt is handed the program's name alone, so no toolkit option changes what the program does.
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};

    const std::string title = TitleFromExeName(programName);
    QApplication::setApplicationName(QString::fromStdString(title));
    const QtMessageHandler usual = qInstallMessageHandler(StartUpMessages);
    QApplication qt(qtArgc, qtArgv);
    qInstallMessageHandler(usual);

    TQtWindowSystem windowSystem;
    TApplication application(windowSystem, programName);
    try {
        application.CreateForm(Form1);
    } catch (const EDesignError& error) {
        std::fprintf(stderr, "tanktoy: %s\n", error.what());
        return EXIT_FAILURE;
    }
    application.Run();
    // Qt 6.4's Wayland plugin now and then hangs for good as it closes its connection: its two
    // threads that read from the compositor race as they stop. The window has gone and nothing is
    // left that the system would not free, so on Wayland the program ends here.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
    return EXIT_SUCCESS;
}
