# What the two Windows toolchains share: Debian's MinGW-w64 GCC for TANKTOY_MINGW_PROCESSOR (i686
# or x86_64), its Win32-threads flavour, for the program and its tests alike. The POSIX-threads
# flavour links its threads library (libwinpthread) into every program, and that imports
# GetTickCount64, which Windows has only since Vista; the toy runs on one thread and needs none.
# Built programs run under Wine where it is installed, so the tests can run on this machine.
set(triplet ${TANKTOY_MINGW_PROCESSOR}-w64-mingw32)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TANKTOY_MINGW_PROCESSOR})
set(CMAKE_C_COMPILER ${triplet}-gcc-win32)
set(CMAKE_CXX_COMPILER ${triplet}-g++-win32)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One program with no DLL of its own: the compiler's run-time libraries are linked in.
# The oldest Windows the program starts on, in its header: the loader of an older one refuses it,
# and a newer one takes it as written for that version.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--major-subsystem-version,${TANKTOY_MINGW_SUBSYSTEM_MAJOR},--minor-subsystem-version,${TANKTOY_MINGW_SUBSYSTEM_MINOR},--major-os-version,${TANKTOY_MINGW_SUBSYSTEM_MAJOR},--minor-os-version,${TANKTOY_MINGW_SUBSYSTEM_MINOR}")

# Debian's wine runs 32- and 64-bit programs alike.
find_program(TANKTOY_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(TANKTOY_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TANKTOY_WINE})
endif()
