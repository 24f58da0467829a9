# `make package`: a Debian package built by CPack. It holds what `cmake --install` installs, but
# the program in /usr/games, where Debian keeps games, and what Debian's tools check besides: the
# copyright file and the changelog. Users' paths include /usr/games, so the menu entry finds it.
set(TANKTOY_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS tanktoy RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
# Stripping leaves the compiler's notes in, which the package has no use for.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/tanktoy\" COMMAND_ERROR_IS_FATAL ANY)"
    COMPONENT debian EXCLUDE_FROM_ALL)

install(FILES ${TANKTOY_PACKAGING}/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_PACKAGE_CONTACT "tanktoy developers")
# The changelog's entries are the release notes, the newest for the project's version.
# (Not at the top of the build folder, where make would take it for the target of that name.)
tanktoy_debian_changelog(${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog "${CPACK_PACKAGE_CONTACT}")
tanktoy_gzip(${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog changelog TANKTOY_CHANGELOG)
add_custom_target(changelog ALL DEPENDS ${TANKTOY_CHANGELOG})
install(FILES ${TANKTOY_CHANGELOG}
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tanktoy)
# All of project()'s version: CPack's own is its first three numbers.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "tanktoy developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard toy: drive a little tank and fire shots")
set(CPACK_PACKAGE_DESCRIPTION [=[
A green tank, seen from above, stands on a playfield in a window of its own.
The arrow keys drive it around and turn it; the space bar fires a shot from
its barrel, which flies on until the next press brings it back. There is
nothing to win: close the window to end the toy.
.
It runs on X11 and, with the Qt Wayland plugin, natively on Wayland.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# One package: the menu entry, the description and the manual page, and the Debian component with
# the program.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL toy debian)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links are found by dpkg-shlibdeps; the Wayland plugin is loaded at
# run time, so nothing finds it, and it is only needed on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
