// A program that imports GetTickCount64, which Windows has only since Vista: the import check
// must refuse it.
#include <windows.h>

int main() {
    return GetTickCount64() == 0 ? 1 : 0;
}
