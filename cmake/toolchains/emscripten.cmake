# Builds for the web with Debian's emscripten: its own toolchain file, with exceptions on at
# compile and link (without them emscripten builds silently and no `catch` ever catches), and the
# built programs (the unit tests) run under node. The exceptions are emscripten's JavaScript ones,
# each call that may throw made through the script, whose try and catch every engine runs alike.
# WebAssembly's own, in the only form this emscripten emits (the first one, since replaced),
# escape their catch in WebKit now and then while its faster tier has yet to compile the code:
# there an error box never showed. A build folder keeps the flags it was first configured with.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE TANKTOY_EMSCRIPTEN_ROOT
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# emscripten's tools load node modules (acorn) that Debian keeps in /usr/share/nodejs, where a
# node not of Debian's does not look.
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Node 18 and later fetch the .wasm with their own fetch, which takes no file paths.
find_program(TANKTOY_NODE NAMES node nodejs REQUIRED)
execute_process(COMMAND ${TANKTOY_NODE} --version OUTPUT_VARIABLE TANKTOY_NODE_VERSION
    OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "^v([0-9]+).*" "\\1" TANKTOY_NODE_MAJOR "${TANKTOY_NODE_VERSION}")
if(TANKTOY_NODE_MAJOR GREATER_EQUAL 18)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TANKTOY_NODE} --no-experimental-fetch)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TANKTOY_NODE})
endif()

include(${TANKTOY_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# Bulk memory too, which every browser the page runs in has: memset and memcpy are then one
# instruction, where emscripten's library loops byte by byte; zeroing the client area's frame
# buffer was 1.5 ms of the first frame.
set(CMAKE_C_FLAGS_INIT "-fexceptions -mbulk-memory")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -mbulk-memory")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -mbulk-memory")
