# What `cmake --install` puts in place: the program, the menu entry that starts it, its AppStream
# description, its manual page and its licence. It needs no data files at run time.
include(GNUInstallDirs)

# The one name the desktop knows the toy by: the menu entry's file, the AppStream ID, and the
# window's Wayland app_id, which the program sets to its title. The project has no domain of its
# own to make a reverse-DNS name of.
set(TANKTOY_APP_ID tanktoy)
set(TANKTOY_DATA ${PROJECT_SOURCE_DIR}/data)
find_program(GZIP gzip REQUIRED)
include(${PROJECT_SOURCE_DIR}/cmake/ReleaseNotes.cmake)

# The AppStream description's releases and the manual page's version and date come from the
# project's version and the release notes.
set(TANKTOY_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${TANKTOY_APP_ID}.metainfo.xml)
configure_file(${TANKTOY_DATA}/${TANKTOY_APP_ID}.metainfo.xml.in ${TANKTOY_METAINFO} @ONLY)
configure_file(${TANKTOY_DATA}/tanktoy.6.in ${CMAKE_CURRENT_BINARY_DIR}/tanktoy.6 @ONLY)

# The program has a component of its own: the Debian package puts it elsewhere.
install(TARGETS tanktoy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${TANKTOY_DATA}/${TANKTOY_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT toy)
install(FILES ${TANKTOY_METAINFO}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT toy)
# The application's icon, which the program's windows also carry, under the menu entry's name.
foreach(size 192 512)
    install(FILES ${PROJECT_SOURCE_DIR}/pictures/icon-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TANKTOY_APP_ID}.png COMPONENT toy)
endforeach()
# The Debian package carries the licence in its copyright file instead, as Debian asks.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT licence)

# Compresses FILE into the build tree as NAME.gz, without a time stamp so that the same source
# makes the same bytes, and sets OUT to the compressed file.
function(tanktoy_gzip file name out)
    set(gz ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(OUTPUT ${gz}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/compressed
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}
        COMMAND ${GZIP} -9 -n -f ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}
        DEPENDS ${file}
        VERBATIM)
    set(${out} ${gz} PARENT_SCOPE)
endfunction()

# Manual pages are installed compressed, as man reads them and Debian's tools expect.
tanktoy_gzip(${CMAKE_CURRENT_BINARY_DIR}/tanktoy.6 tanktoy.6 TANKTOY_MANPAGE)
add_custom_target(manpage ALL DEPENDS ${TANKTOY_MANPAGE})
install(FILES ${TANKTOY_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT toy)
