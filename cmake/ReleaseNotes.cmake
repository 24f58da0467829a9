# The release notes, packaging/release-notes.md, read into what the desktop's files keep of them.
# The newest note is for PROJECT_VERSION, and its heading is its date alone; an older one's heading
# is `VERSION, DATE`. Sets:
#   TANKTOY_RELEASE_DATE        the newest release's date, YYYY-MM-DD
#   TANKTOY_APPSTREAM_RELEASES  the AppStream <release> elements, newest first
# and tanktoy_debian_changelog(<file> <maintainer>) writes the Debian changelog.
set(TANKTOY_RELEASE_NOTES ${PROJECT_SOURCE_DIR}/packaging/release-notes.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TANKTOY_RELEASE_NOTES})
file(READ ${TANKTOY_RELEASE_NOTES} notes)

# Each release: its version, date and list, the list's items each starting "\n- ".
set(TANKTOY_NOTES_VERSIONS "")
set(TANKTOY_NOTES_DATES "")
set(newest ON)
string(FIND "${notes}" "\n## " at)
while(NOT at EQUAL -1)
    # The section after "\n## ", up to the next heading.
    math(EXPR at "${at} + 4")
    string(SUBSTRING "${notes}" ${at} -1 notes)
    string(FIND "${notes}" "\n## " at)
    string(SUBSTRING "${notes}" 0 ${at} section)
    string(REGEX MATCH "^([^\n]*)(.*)$" section "${section}")
    set(heading "${CMAKE_MATCH_1}")
    set(body "${CMAKE_MATCH_2}")
    if(newest AND heading MATCHES "^([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        set(version ${PROJECT_VERSION})
        set(date ${CMAKE_MATCH_1})
    elseif(NOT newest AND heading MATCHES "^([^ ,]+), ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        set(version ${CMAKE_MATCH_1})
        set(date ${CMAKE_MATCH_2})
    elseif(newest)
        message(FATAL_ERROR "${TANKTOY_RELEASE_NOTES}: the newest note's heading is its date "
            "alone (`## YYYY-MM-DD`), its version being project()'s, not `## ${heading}`")
    else()
        message(FATAL_ERROR "${TANKTOY_RELEASE_NOTES}: an older note's heading is "
            "`## VERSION, YYYY-MM-DD`, not `## ${heading}`")
    endif()
    string(STRIP "${body}" body)
    if(NOT body MATCHES "^- ")
        message(FATAL_ERROR "${TANKTOY_RELEASE_NOTES}: the note of ${version} is no `- ` list")
    endif()
    if(newest)
        set(TANKTOY_RELEASE_DATE ${date})
    endif()
    list(APPEND TANKTOY_NOTES_VERSIONS ${version})
    list(APPEND TANKTOY_NOTES_DATES ${date})
    # In a variable of its own, so that its text is never split as a CMake list.
    set(TANKTOY_NOTES_${version} "\n${body}")
    set(newest OFF)
endwhile()
if(NOT TANKTOY_NOTES_VERSIONS)
    message(FATAL_ERROR "${TANKTOY_RELEASE_NOTES}: no release note (a `## DATE` heading)")
endif()

# <release> elements: one <li> an item, its lines joined, the text escaped for XML.
set(TANKTOY_APPSTREAM_RELEASES "")
foreach(version date IN ZIP_LISTS TANKTOY_NOTES_VERSIONS TANKTOY_NOTES_DATES)
    set(items "${TANKTOY_NOTES_${version}}")
    string(REPLACE "&" "&amp;" items "${items}")
    string(REPLACE "<" "&lt;" items "${items}")
    string(REPLACE ">" "&gt;" items "${items}")
    string(REGEX REPLACE "\n  +" " " items "${items}")
    string(REGEX REPLACE "\n- ([^\n]*)" "\n          <li>\\1</li>" items "${items}")
    if(TANKTOY_APPSTREAM_RELEASES)
        string(APPEND TANKTOY_APPSTREAM_RELEASES "\n")
    endif()
    string(APPEND TANKTOY_APPSTREAM_RELEASES
"    <release version=\"${version}\" date=\"${date}\">
      <description>
        <ul>${items}
        </ul>
      </description>
    </release>")
endforeach()

function(tanktoy_debian_changelog file maintainer)
    set(text "")
    foreach(version date IN ZIP_LISTS TANKTOY_NOTES_VERSIONS TANKTOY_NOTES_DATES)
        # Noon of the day, in the form Debian's changelog takes (RFC 5322).
        execute_process(COMMAND date -u -R -d "${date} 12:00:00 UTC" OUTPUT_VARIABLE stamp
            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        set(items "${TANKTOY_NOTES_${version}}")
        string(REPLACE "\n  " "\n    " items "${items}")
        string(REPLACE "\n- " "\n  * " items "${items}")
        if(text)
            string(APPEND text "\n")
        endif()
        string(APPEND text "${PROJECT_NAME} (${version}) unstable; urgency=medium\n${items}\n\n"
            " -- ${maintainer}  ${stamp}\n")
    endforeach()
    file(WRITE ${file}.tmp "${text}")
    file(COPY_FILE ${file}.tmp ${file} ONLY_IF_DIFFERENT)
    file(REMOVE ${file}.tmp)
endfunction()
