# Cross-builds for 64-bit Windows, from Windows XP x64 and Server 2003 (5.2) on.
set(TANKTOY_MINGW_PROCESSOR x86_64)
set(TANKTOY_MINGW_SUBSYSTEM_MAJOR 5)
set(TANKTOY_MINGW_SUBSYSTEM_MINOR 2)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
