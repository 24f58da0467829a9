// The toy's entry, the same on every shell: each shell defines RunShell on its own toolkit.
#include "ShellEntry.h"

int main(int argc, char* argv[]) {
    return RunShell(argc, argv);
}
