# What `make windows` hands out for one architecture, into windows/ of the build folder:
#   tanktoy.exe                          the program, stripped (and signed, given a certificate)
#   LICENSE.txt                          the licence, with Windows line ends
#   tanktoy-VERSION-win32|win64-setup.exe  the installer (NSIS)
#   tanktoy-VERSION-win32|win64.zip       the bare program with its licence, in a folder named
#                                        like the zip, so that two zips unpack side by side
find_program(TANKTOY_MAKENSIS makensis REQUIRED)
find_program(TANKTOY_ZIP zip REQUIRED)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(TANKTOY_WINDOWS_BITS 64)
    set(TANKTOY_PROGRAM_FILES "$PROGRAMFILES64")
else()
    set(TANKTOY_WINDOWS_BITS 32)
    set(TANKTOY_PROGRAM_FILES "$PROGRAMFILES")
endif()
set(dist ${PROJECT_BINARY_DIR}/windows)
set(name tanktoy-${PROJECT_VERSION}-win${TANKTOY_WINDOWS_BITS})
set(TANKTOY_DIST_EXE ${dist}/tanktoy.exe)
set(TANKTOY_LICENSE_TXT ${dist}/LICENSE.txt)
set(TANKTOY_INSTALLER ${dist}/${name}-setup.exe)
set(TANKTOY_ZIP_FILE ${dist}/${name}.zip)

configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${TANKTOY_LICENSE_TXT} @ONLY NEWLINE_STYLE CRLF)
set(TANKTOY_DESCRIBE_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/windows/describe.py)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi.in ${dist}/installer.nsi @ONLY)

# Signed when given a certificate and its key (PEM files): the program, the installer and the
# uninstaller in it; time-stamped by WINDOWS_SIGN_TIMESTAMP, and with a SHA-1 signature beside
# the SHA-256 one given WINDOWS_SIGN_SHA1.
set(WINDOWS_SIGN_CERT "" CACHE FILEPATH "The certificate that signs the Windows programs")
set(WINDOWS_SIGN_KEY "" CACHE FILEPATH "The private key of WINDOWS_SIGN_CERT")
set(WINDOWS_SIGN_TIMESTAMP "" CACHE STRING
    "The URL of an RFC 3161 time-stamp server that dates each signature")
option(WINDOWS_SIGN_SHA1 "Sign with SHA-1 too, for Windows that cannot check SHA-256" OFF)
set(TANKTOY_SIGN_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/windows/sign.sh)
set(sign_program "")
set(sign_installers "")
if(WINDOWS_SIGN_CERT AND WINDOWS_SIGN_KEY)
    find_program(TANKTOY_OSSLSIGNCODE osslsigncode REQUIRED)
    set(sign_options)
    if(WINDOWS_SIGN_TIMESTAMP)
        list(APPEND sign_options -t ${WINDOWS_SIGN_TIMESTAMP})
    endif()
    if(WINDOWS_SIGN_SHA1)
        list(APPEND sign_options -1)
    endif()
    set(sign_program COMMAND bash ${TANKTOY_SIGN_SCRIPT} ${sign_options} ${WINDOWS_SIGN_CERT}
        ${WINDOWS_SIGN_KEY} ${TANKTOY_DIST_EXE})
    list(JOIN sign_options " " sign_options)
    set(sign_installers "-DSIGN=bash \"${TANKTOY_SIGN_SCRIPT}\" ${sign_options} \"${WINDOWS_SIGN_CERT}\" \"${WINDOWS_SIGN_KEY}\"")
endif()

add_custom_command(OUTPUT ${TANKTOY_DIST_EXE}
    COMMAND ${CMAKE_STRIP} -o ${TANKTOY_DIST_EXE} $<TARGET_FILE:tanktoy>
    ${sign_program}
    DEPENDS tanktoy
    COMMENT "Stripping tanktoy.exe into ${dist}"
    VERBATIM)
add_custom_command(OUTPUT ${TANKTOY_INSTALLER}
    COMMAND ${TANKTOY_MAKENSIS} -V2 -NOCD ${sign_installers} ${dist}/installer.nsi
    DEPENDS ${dist}/installer.nsi ${TANKTOY_DIST_EXE} ${TANKTOY_LICENSE_TXT} ${TANKTOY_DESCRIBE_SCRIPT}
        ${TANKTOY_SIGN_SCRIPT}
    WORKING_DIRECTORY ${dist}
    COMMENT "Making the installer ${name}-setup.exe"
    VERBATIM)
# -X leaves out the extra file attributes: the archive holds the folder and its two files alone.
set(zip_folder ${dist}/zip/${name})
add_custom_command(OUTPUT ${TANKTOY_ZIP_FILE}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${TANKTOY_ZIP_FILE} ${zip_folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${TANKTOY_DIST_EXE} ${TANKTOY_LICENSE_TXT} ${zip_folder}
    COMMAND ${CMAKE_COMMAND} -E chdir ${dist}/zip ${TANKTOY_ZIP} -q -X -r ${TANKTOY_ZIP_FILE} ${name}
    DEPENDS ${TANKTOY_DIST_EXE} ${TANKTOY_LICENSE_TXT}
    COMMENT "Zipping ${name}.zip"
    VERBATIM)
add_custom_target(windows_packages ALL DEPENDS ${TANKTOY_INSTALLER} ${TANKTOY_ZIP_FILE})
# For their tests (tests/imports, tests/installer).
set(TANKTOY_DIST_EXE ${TANKTOY_DIST_EXE} PARENT_SCOPE)
set(TANKTOY_SIGN_SCRIPT ${TANKTOY_SIGN_SCRIPT} PARENT_SCOPE)
set(TANKTOY_INSTALLER ${TANKTOY_INSTALLER} PARENT_SCOPE)
set(TANKTOY_ZIP_FILE ${TANKTOY_ZIP_FILE} PARENT_SCOPE)
