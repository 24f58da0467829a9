# Cross-builds for 32-bit Windows, from Windows XP (5.1) on.
set(TANKTOY_MINGW_PROCESSOR i686)
set(TANKTOY_MINGW_SUBSYSTEM_MAJOR 5)
set(TANKTOY_MINGW_SUBSYSTEM_MINOR 1)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
