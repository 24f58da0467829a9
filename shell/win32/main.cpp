#include "Program.h"

int main() {
    return RunWin32Toy();
}
