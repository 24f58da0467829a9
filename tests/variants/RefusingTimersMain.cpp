// A test build of the program, on any shell, whose window system starts one timer and refuses
// every one after it. It notes on standard output what each error box shows, as the box is shown.
#include "ErrorBoxNotes.h"
#include "RefusingTimers.h"
#include "ShellEntry.h"

int main(int argc, char* argv[]) {
    return RunShell(argc, argv, [](std::unique_ptr<TWindowSystem> shells) {
        return std::make_unique<TRefusingTimers>(WithErrorBoxNotes(std::move(shells)));
    });
}
