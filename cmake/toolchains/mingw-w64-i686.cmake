# Cross-builds for 32-bit Windows.
set(TANKTOY_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
