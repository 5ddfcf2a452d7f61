# What `cmake --install` puts where, and the Debian package made from it (cmake/package.cmake).
# Included at the end of the top CMakeLists.txt, after every target is defined. The desktop
# game's files (its menu entry, icons, AppStream data and manual page) come with the
# `trivane` target; without it only trivane-cli and its manual page are installed.
include(GNUInstallDirs)

set(TRIVANE_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
# The component id of the AppStream data. The menu entry keeps the name the program gives the
# desktop (QGuiApplication::setDesktopFileName), so that a Wayland shell finds its icon.
set(TRIVANE_APP_ID io.trivane.Trivane)
set(TRIVANE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/trivane)
set(TRIVANE_GENERATED ${CMAKE_BINARY_DIR}/install-files)
# The AppStream screenshots are the pictures of docs/; a release publishes them and names the
# address here. AppStream wants https.
set(TRIVANE_SCREENSHOT_BASE_URL "https://trivane.example/screenshots" CACHE STRING
    "https address under which the pictures of docs/ are published, for the AppStream data")
if(NOT TRIVANE_SCREENSHOT_BASE_URL MATCHES "^https://[^/]")
    message(FATAL_ERROR "TRIVANE_SCREENSHOT_BASE_URL must be an https address, not "
                        "'${TRIVANE_SCREENSHOT_BASE_URL}'")
endif()
string(REGEX REPLACE "/+$" "" TRIVANE_SCREENSHOT_BASE_URL "${TRIVANE_SCREENSHOT_BASE_URL}")
# The AppStream data with the screenshots' addresses; the tests validate this file.
configure_file(${TRIVANE_RESOURCES}/trivane.metainfo.xml.in
               ${TRIVANE_GENERATED}/${TRIVANE_APP_ID}.metainfo.xml @ONLY)
set(TRIVANE_PACKAGE_MAINTAINER "The Trivane developers <maintainers@trivane.example>"
    CACHE STRING "Maintainer of the Debian package: a name and an address in angle brackets")

# The programs.
install(TARGETS trivane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(TRIVANE_MANUAL_PAGES trivane-cli.6)
if(TARGET trivane)
    install(TARGETS trivane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND TRIVANE_MANUAL_PAGES trivane.6)

    # The desktop: menu entry, AppStream data and the icon in every size.
    install(FILES ${TRIVANE_RESOURCES}/trivane.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${TRIVANE_GENERATED}/${TRIVANE_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${TRIVANE_RESOURCES}/icons/trivane.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size 16 22 24 32 48 64 128 256)
        install(FILES ${TRIVANE_RESOURCES}/icons/trivane-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME trivane.png)
    endforeach()

    # The puzzle set that comes with the program, where "Load another puzzle set" looks. The
    # glob notices at build time when the file appears.
    file(GLOB puzzles CONFIGURE_DEPENDS ${TRIVANE_RESOURCES}/trivane.puz)
    if(puzzles)
        install(FILES ${puzzles} DESTINATION ${CMAKE_INSTALL_DATADIR}/trivane)
    endif()
endif()

# Manual pages and the changelog are installed compressed with gzip -9n (no name or time in
# the header), as Debian wants them.
find_program(TRIVANE_GZIP gzip REQUIRED)
configure_file(${TRIVANE_RESOURCES}/debian/changelog.in ${TRIVANE_GENERATED}/changelog @ONLY)
set(compressed)
foreach(file IN LISTS TRIVANE_MANUAL_PAGES ITEMS changelog)
    if(file STREQUAL "changelog")
        set(input ${TRIVANE_GENERATED}/changelog)
        set(destination ${TRIVANE_DOCDIR})
    else()
        set(input ${TRIVANE_RESOURCES}/man/${file})
        set(destination ${CMAKE_INSTALL_MANDIR}/man6)
    endif()
    set(output ${TRIVANE_GENERATED}/${file}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DGZIP=${TRIVANE_GZIP} -DINPUT=${input} -DOUTPUT=${output}
                -P ${CMAKE_CURRENT_LIST_DIR}/gzip.cmake
        DEPENDS ${input} ${CMAKE_CURRENT_LIST_DIR}/gzip.cmake
        VERBATIM)
    install(FILES ${output} DESTINATION ${destination})
    list(APPEND compressed ${output})
endforeach()
add_custom_target(trivane_install_files ALL DEPENDS ${compressed})
install(FILES ${TRIVANE_RESOURCES}/debian/copyright DESTINATION ${TRIVANE_DOCDIR})

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
