#include "ShellEntry.h"

#include <exception>
#include <utility>

int RunProgram(const TShellStart& shell, const TWindowSystemWrapper& wrap) {
    try {
        std::unique_ptr<TWindowSystem> windowSystem = shell.MakeWindowSystem();
        if (wrap)
            windowSystem = wrap(std::move(windowSystem));
        TProgram program(std::move(windowSystem), shell.Title, shell.Messages);
        const int status = program.Run(shell.CreateForms);
        if (status == 0 && shell.KeepRunning)
            shell.KeepRunning(std::move(program));
        return status;
    } catch (const std::exception& error) {
        SayProgramMessage(shell.Messages, error.what());
        return 1;
    }
}
