#include "Program.h"

#include "ErrorReportText.h"
#include "Exceptions.h"
#include "StartUpMessages.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>

int RunToy(int argc, char* argv[],
           const std::function<std::unique_ptr<TQtWindowSystem>()>& makeWindowSystem) {
    char fallbackName[] = "tanktoy";
    char* programName = argc > 0 && argv[0] ? argv[0] : fallbackName;
    // Qt is handed the program's name alone, so no toolkit option changes what the program does.
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};

    const std::string title = TitleFromExeName(programName);
    QApplication::setApplicationName(QString::fromStdString(title));
    std::optional<TStartUpMessages> startUp(std::in_place);
    QApplication qt(qtArgc, qtArgv);
    startUp.reset();

    const std::unique_ptr<TQtWindowSystem> windowSystem = makeWindowSystem();
    TApplication application(*windowSystem, programName);
    try {
        application.CreateForm(Form1);
    } catch (const EDesignError& error) {
        std::fprintf(stderr, "tanktoy: %s\n", error.what());
        return EXIT_FAILURE;
    }
    application.Run();
    // Qt 6.4's Wayland plugin now and then hangs for good as it closes its connection, waiting for
    // one of the threads that read from the compositor. The window has gone and nothing is left
    // that the system would not free, so on Wayland the program ends here.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
    return EXIT_SUCCESS;
}
