# What the two Windows toolchains share: Debian's MinGW-w64 GCC for TANKTOY_MINGW_PROCESSOR (i686
# or x86_64), its POSIX-threads flavour: the Win32-threads one has no std::mutex, which GoogleTest
# needs. Built programs run under Wine where it is installed, so the tests can run on this machine.
set(triplet ${TANKTOY_MINGW_PROCESSOR}-w64-mingw32)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TANKTOY_MINGW_PROCESSOR})
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One program with no DLL of its own: the compiler's run-time libraries are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's wine runs 32- and 64-bit programs alike.
find_program(TANKTOY_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(TANKTOY_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TANKTOY_WINE})
endif()
