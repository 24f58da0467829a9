# Builds files into the program: writes a C++ source that defines
#     std::span<const TEmbeddedFile> <FUNCTION>();
# returning each file by its name without the folder.
#
# As a function, for a CMakeLists:  embed_files(<target> <function> <file>...)
# As a script, run at build time:   cmake -DOUTPUT=... -DFUNCTION=... -DFILES=a;b -P EmbedFiles.cmake

function(embed_files target function)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DFUNCTION=${function} "-DFILES=${ARGN}"
                -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        DEPENDS ${ARGN} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        COMMENT "Embedding ${function}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
    # The generated source alone, for the analysers, which read it before anything is built.
    add_custom_target(${function}_source DEPENDS ${output})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND OUTPUT)
    set(arrays "")
    set(entries "")
    set(index 0)
    foreach(file IN LISTS FILES)
        file(READ ${file} hex HEX)
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
        string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
        get_filename_component(name ${file} NAME)
        string(APPEND arrays "const std::uint8_t file${index}[] = {\n    ${bytes}\n};\n")
        string(APPEND entries "        {\"${name}\", file${index}},\n")
        math(EXPR index "${index} + 1")
    endforeach()
    file(WRITE ${OUTPUT}.tmp
"// Generated at build time by cmake/EmbedFiles.cmake; do not edit.
#include \"EmbeddedFile.h\"

namespace {
${arrays}} // namespace

std::span<const TEmbeddedFile> ${FUNCTION}() {
    static const TEmbeddedFile files[] = {
${entries}    };
    return files;
}
")
    file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
    file(REMOVE ${OUTPUT}.tmp)
endif()
