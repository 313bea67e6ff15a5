# What `cmake --install` puts in place beside the two programs, and the Debian package
# that CPack makes of it (`cpack -G DEB` in the build folder).

set(packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${staged})

install(FILES ${ZUVUZIZOV_MANUAL} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The licences of the program and of every bundled picture, sound and font, in Debian's
# machine-readable form; the release history; the manual registered with doc-base.
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The doc-base entry names the manual by its installed path, which is known only when
# installing (CPack installs into /usr whatever the configured prefix).
install(CODE "
    set(ZUVUZIZOV_INSTALLED_MANUAL \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}/Zuvuzizov.pdf\")
    configure_file(\"${packaging}/zuvuzizov.doc-base\"
                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc-base/zuvuzizov\" @ONLY)")

install(FILES ${packaging}/${ZUVUZIZOV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The release date follows SOURCE_DATE_EPOCH when set, so a package can be rebuilt alike.
string(TIMESTAMP ZUVUZIZOV_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${packaging}/${ZUVUZIZOV_APP_ID}.metainfo.xml.in
               ${staged}/${ZUVUZIZOV_APP_ID}.metainfo.xml @ONLY)
install(FILES ${staged}/${ZUVUZIZOV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${ZUVUZIZOV_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ZUVUZIZOV_ICON_PNG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# Man pages, compressed as Debian installs them.
find_program(GZIP_EXECUTABLE gzip)
foreach(page zuvuzizov.1 zuvuzizov-process.1)
    configure_file(${packaging}/${page} ${staged}/${page} @ONLY)
    if(GZIP_EXECUTABLE)
        add_custom_command(
            OUTPUT ${staged}/${page}.gz
            COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${staged}/${page} > ${staged}/${page}.gz
            DEPENDS ${staged}/${page} ${packaging}/${page}
            VERBATIM)
        list(APPEND man_pages ${staged}/${page}.gz)
    else()
        list(APPEND man_pages ${staged}/${page})
    endif()
endforeach()
if(GZIP_EXECUTABLE)
    add_custom_command(
        OUTPUT ${staged}/changelog.gz
        COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${packaging}/changelog > ${staged}/changelog.gz
        DEPENDS ${packaging}/changelog
        VERBATIM)
    set(changelog ${staged}/changelog.gz)
else()
    set(changelog ${packaging}/changelog)
endif()
add_custom_target(man-pages ALL DEPENDS ${man_pages} ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Installed programs carry no symbols or debug information unless asked to
# (-DZUVUZIZOV_INSTALL_STRIP=OFF keeps them, for a debugger on the installed program).
option(ZUVUZIZOV_INSTALL_STRIP "Strip the installed programs" ON)
if(ZUVUZIZOV_INSTALL_STRIP AND CMAKE_STRIP)
    install(CODE "
        foreach(program zuvuzizov zuvuzizov-process)
            set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                                    --remove-section=.note --strip-unneeded \"\${file}\"
                            RESULT_VARIABLE result)
            if(result)
                message(FATAL_ERROR \"Could not strip \${file}\")
            endif()
        endforeach()")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuvuzizov)
set(CPACK_PACKAGE_VENDOR Vuzizudiv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vuzizudiv <zuvuzizov@vuzizudiv.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "games that assess young children's attention, inhibition and planning")
# Debian wants description lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Zuvuzizov runs six short games with which researchers and clinicians
assess young children's attention, inhibition, working memory and planning:
Farm Animals, Go or No Go, Boys and Girls, Jack in the Box, Sleepy Squirrels
and Monkey Towers. It keeps a list of participants, writes one data file per
game run and turns many such files into per-game summary files. A
researcher's manual is included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs are stripped by the install step itself (see below).
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# QML modules, the SQLite driver and the SVG picture plugin are loaded at run time, so
# the shared-library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml-module-qtquick2, qml-module-qtquick-controls, qml-module-qtquick-dialogs, \
qml-module-qtquick-layouts, qml-module-qtquick-window2, qml-module-qtquick-privatewidgets, \
qml-module-qtmultimedia, libqt5sql5-sqlite, libqt5svg5")
# The program ships Latin fonts only: without a CJK font Chinese shows as boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, evince | pdf-viewer, fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)
