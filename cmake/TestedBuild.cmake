# A build for another platform (Windows, the web) and the build of this machine's that tests its
# programs from outside, under Wine or in a browser, each in a folder of its own. The first writes
# what the second needs to know of it into its folder as it is configured, tanktoy-build.cmake; the
# second is given the folder, reads the file, and builds the first before its own test programs.

# Writes this build's tanktoy-build.cmake: each KEY and its value (the programs, by path or by
# generator expression), and TARGETS, what to build of it before testing it from outside. A build
# without its tests has none of the test programs, and nothing tests it from outside.
function(tanktoy_write_tested_build)
    if(NOT TANKTOY_TESTS)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 0 tested "" "" "TARGETS")
    string(CONCAT content
        "# What this build's programs are, for the build that tests them from outside: written by\n"
        "# cmake/TestedBuild.cmake as this build was configured.\n"
        "set(TESTED_GENERATOR [==[${CMAKE_GENERATOR}]==])\n"
        "set(TESTED_TARGETS [==[${tested_TARGETS}]==])\n")
    set(keys)
    set(pairs ${tested_UNPARSED_ARGUMENTS})
    while(pairs)
        list(POP_FRONT pairs key value)
        list(APPEND keys ${key})
        string(APPEND content "set(TESTED_${key} [==[${value}]==])\n")
    endwhile()
    string(APPEND content "set(TESTED_KEYS [==[${keys}]==])\n")
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/tanktoy-build.cmake CONTENT "${content}")
endfunction()

# Reads the tanktoy-build.cmake of the build in folder into NAME_KEY variables, and adds the
# target NAME_build, which brings that build up to date: each test program of that build's
# programs depends on it.
function(tanktoy_read_tested_build name folder)
    set(file ${folder}/tanktoy-build.cmake)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${folder} holds no configured build of tanktoy for testing from "
            "outside (no tanktoy-build.cmake): configure it first, as `make windows-configure-all` "
            "or `make web-configure` do")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    include(${file})
    foreach(key IN LISTS TESTED_KEYS)
        set(${name}_${key} "${TESTED_${key}}" PARENT_SCOPE)
    endforeach()
    # Under make, a make of the other folder in this one's, which shares this one's -j.
    if(CMAKE_GENERATOR MATCHES "Makefiles" AND TESTED_GENERATOR STREQUAL CMAKE_GENERATOR)
        set(build "$(MAKE)" -C ${folder} ${TESTED_TARGETS})
    else()
        set(build ${CMAKE_COMMAND} --build ${folder} --target ${TESTED_TARGETS})
    endif()
    add_custom_target(${name}_build COMMAND ${build}
        COMMENT "Bringing the build in ${folder} up to date")
endfunction()
