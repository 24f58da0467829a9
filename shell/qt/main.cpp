#include "Program.h"

int main(int argc, char* argv[]) {
    return RunToy(argc, argv, [] { return std::make_unique<TQtWindowSystem>(); });
}
