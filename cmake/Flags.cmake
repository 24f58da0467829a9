# The project's own compile and link flags, as one interface target that each of our targets
# links: warnings by the compiler's own spelling, warnings as errors on request, and the
# sanitizers where the compiler and the platform have them. Other projects' targets (Qt,
# GoogleTest, Google Benchmark) are left alone.
option(TANKTOY_WERROR "Treat compiler warnings as errors" OFF)
option(TANKTOY_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TANKTOY_REPRODUCIBLE "Name no build folder in what is built, for release files that two folders build alike" OFF)

add_library(tanktoy_flags INTERFACE)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(tanktoy_flags INTERFACE -Wall -Wextra -Wpedantic
        $<$<BOOL:${TANKTOY_WERROR}>:-Werror>)
elseif(MSVC)
    target_compile_options(tanktoy_flags INTERFACE /W4 $<$<BOOL:${TANKTOY_WERROR}>:/WX>)
endif()

# No run-time type information: the layer knows its classes by their TClass (TObject.h), and the
# compiler's type names and casts were kilobytes of the page. Exceptions still carry their types.
# The sanitized builds keep it, for UndefinedBehaviorSanitizer's check of each virtual call's
# object (vptr), which needs it; the other builds still refuse any dynamic_cast.
if(TANKTOY_SANITIZE)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(tanktoy_flags INTERFACE -fno-rtti)
elseif(MSVC)
    target_compile_options(tanktoy_flags INTERFACE /GR-)
endif()

# Each function and datum in a section of its own, so that the linker drops what nothing calls:
# the program then maps only code it can run (the pictures' encoder, for one, is the tools' and
# the tests', not the program's).
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_compile_options(tanktoy_flags INTERFACE -ffunction-sections -fdata-sections)
    target_link_options(tanktoy_flags INTERFACE -Wl,--gc-sections)
endif()

# One optimisation flag a compile line, chosen per target: CMake's flags for each build type lose
# theirs, and tanktoy_flags gives each of our targets its target's TANKTOY_OPTIMIZE where set (the
# desktop test kit's -O2, in every build type) and the build type's otherwise. Built for size
# wherever it is optimised: the toy's work is a few handlers that run in well under a microsecond,
# and what it costs on every run is its resident pages. The page is built for size (MinSizeRel):
# -Oz, which both clang and wasm-opt take, and optimised as one whole program at link (-flto), with
# emscripten's libraries as shipped for it, for 2.5 KB less gzipped. emcc's -Oz also passes
# -fno-inline-functions, which leaves many of the standard library's small template functions a
# call of their own: with clang's inlining back, 4.1 KB less again.
foreach(config RELEASE RELWITHDEBINFO MINSIZEREL DEBUG)
    string(REGEX REPLACE "(^| )-O[0-9a-z]*" "" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
    string(REGEX REPLACE "(^| )-O[0-9a-z]*" "" CMAKE_C_FLAGS_${config} "${CMAKE_C_FLAGS_${config}}")
endforeach()
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(TANKTOY_BUILD_TYPE_OPTIMIZATION "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Os>")
endif()
if(EMSCRIPTEN)
    set(TANKTOY_BUILD_TYPE_OPTIMIZATION
        "$<$<CONFIG:Release,RelWithDebInfo>:-Os>$<$<CONFIG:MinSizeRel>:-Oz;-flto;-finline-functions>")
    target_link_options(tanktoy_flags INTERFACE "$<$<CONFIG:MinSizeRel>:-Oz;-flto>")
endif()
set(target_optimization "$<TARGET_PROPERTY:TANKTOY_OPTIMIZE>")
target_compile_options(tanktoy_flags INTERFACE
    "$<IF:$<BOOL:${target_optimization}>,${target_optimization},${TANKTOY_BUILD_TYPE_OPTIMIZATION}>")

# A Windows program's header carries the time it was linked unless told not to; nothing reads it.
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_link_options(tanktoy_flags INTERFACE -Wl,--no-insert-timestamp)
endif()

# The source and build folders' paths, which the debug information and __FILE__ carry, are
# written relative to them: two builds of one source in two folders then make the same bytes.
if(TANKTOY_REPRODUCIBLE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(tanktoy_flags INTERFACE -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
        -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()

if(TANKTOY_SANITIZE)
    # MinGW's runtime and emscripten's have no AddressSanitizer.
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" OR WIN32 OR EMSCRIPTEN)
        message(FATAL_ERROR "TANKTOY_SANITIZE needs GCC or Clang on Linux")
    endif()
    set(sanitizers -fsanitize=address,undefined)
    target_compile_options(tanktoy_flags INTERFACE ${sanitizers} -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_link_options(tanktoy_flags INTERFACE ${sanitizers})
endif()

# Links tanktoy_flags into every target that the folders below dir build, so that no target,
# a new shell's included, can be left without them. Only the project's own folders: a library
# built from its sources here (GoogleTest, for another platform) keeps its own flags.
function(tanktoy_apply_flags dir)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${dir}" NORMALIZE ours)
    if(NOT ours)
        return()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            target_link_libraries(${target} PRIVATE tanktoy_flags)
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        tanktoy_apply_flags(${subdir})
    endforeach()
endfunction()
