# Cross-builds for 64-bit Windows with Debian's MinGW-w64 GCC, its POSIX-threads flavour: the
# Win32-threads one has no std::mutex, which GoogleTest needs. Built programs run under Wine
# where it is installed, so the tests can run on this machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One program with no DLL of its own: the compiler's run-time libraries are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(TANKTOY_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(TANKTOY_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TANKTOY_WINE})
endif()
