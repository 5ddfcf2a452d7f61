# The Debian package: `cpack -G DEB` in a build directory (scripts/package does it all). It
# holds what the install rules of cmake/install.cmake install, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trivane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Trivane developers")
set(CPACK_PACKAGE_CONTACT "${TRIVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess variant on a cube of four stacked boards")
set(CPACK_PACKAGE_DESCRIPTION
    "Trivane plays Orbalon, a chess variant on a cube of four levels, each level a
board of four by four squares. Every piece moves in three dimensions: bishops
along the diagonals of three planes, knights onto their own or a neighbouring
level, pawns forward and upward, and rooks and queens carry a plane mode that
lets them turn a corner.

Play against the computer at eleven levels, two players at one mouse, or watch
the computer play itself. Every piece you click is explained, the help window
teaches the rules with illustrated examples, and there are seven built-in
puzzles and nine slots for saved games.

The package also holds trivane-cli, the engine from the command line: legal
moves, move counts, searches, whole games on the terminal and board pictures.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRIVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library dependencies (Qt for the window, libpng for trivane-cli) come from dpkg-shlibdeps.
# Qt loads its platform plugins at run time, where dpkg-shlibdeps cannot see them: the window
# cannot start without one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET trivane)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
