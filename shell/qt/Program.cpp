#include "ProgramTitle.h"
#include "QtApplication.h"
#include "QtWindowSystem.h"
#include "ShellEntry.h"
#include "ToyForms.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

int RunShell(int argc, char* argv[], const TWindowSystemWrapper& wrap) {
    const std::string title = TitleFromArguments(argc, argv);
    const TQtApplication qt(title);
    // The window system needs Qt up; the program goes before Qt does.
    const int status = RunProgram(
        {title, CreateToyForms, [] { return std::make_unique<TQtWindowSystem>(); }}, wrap);
    // Qt 6.4's Wayland plugin now and then hangs for good as it closes its connection, waiting for
    // one of the threads that read from the compositor. The window has gone and nothing is left
    // that the system would not free, so on Wayland the program ends here.
    if (status == EXIT_SUCCESS && QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
    return status;
}
