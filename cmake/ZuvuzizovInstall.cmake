# What `cmake --install` puts in place beside the two programs, and the Debian package
# that CPack makes of it (`cpack -G DEB` in the build folder).

set(packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${staged})

install(FILES ${ZUVUZIZOV_MANUAL} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
add_custom_target(man-pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuvuzizov)
set(CPACK_PACKAGE_VENDOR Vuzizudiv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vuzizudiv <zuvuzizov@vuzizudiv.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "games that assess young children's attention, inhibition and planning")
set(CPACK_PACKAGE_DESCRIPTION
    "Zuvuzizov runs six short games with which researchers and clinicians assess young
children's attention, inhibition, working memory and planning: Farm Animals, Go or No Go,
Boys and Girls, Jack in the Box, Sleepy Squirrels and Monkey Towers. It keeps a list of
participants, writes one data file per game run and turns many such files into per-game
summary files. A researcher's manual is included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# QML modules, the SQLite driver and the SVG picture plugin are loaded at run time, so
# the shared-library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml-module-qtquick2, qml-module-qtquick-controls, qml-module-qtquick-dialogs, \
qml-module-qtquick-layouts, qml-module-qtquick-window2, qml-module-qtquick-privatewidgets, \
qml-module-qtmultimedia, libqt5sql5-sqlite, libqt5svg5")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, evince | pdf-viewer")
include(CPack)
