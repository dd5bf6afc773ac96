# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install` installs, under
# /usr (bin/quorvelle beside share/quorvelle/recordings/ and libexec/quorvelle/ as in any prefix),
# stripped, with the run-time dependencies read from the libraries of both programs, the app and its
# fetch program (dpkg-shlibdeps, debian_depends.cmake), and
# the two it finds only when it runs: the DejaVu font (through fontconfig) and xdg-open (for the
# maker's banner).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvelle)
set(CPACK_PACKAGE_VENDOR "Quorvelle developers")
set(CPACK_PACKAGE_CONTACT "${QV_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "letters, sounds, spelling and handwriting for young children")
set(CPACK_PACKAGE_DESCRIPTION "Quorvelle is a learning game for young children. A child taps and traces, and
the game answers with speech: letters and their sounds, letter pairs, the
spelling of short words over 57 levels, handwriting of letters and digits,
and three games (balloons, animal calls and letter cards) with a score board.
Progress is kept between runs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian's own file name; the tests find the package by it (QV_DEBIAN_PACKAGE_FILE).
find_program(QV_DPKG dpkg)
if(QV_DPKG)
  execute_process(COMMAND ${QV_DPKG} --print-architecture OUTPUT_VARIABLE debian_arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${debian_arch}.deb)
  set(QV_DEBIAN_PACKAGE_FILE ${CPACK_DEBIAN_FILE_NAME} PARENT_SCOPE)
endif()
# A program to learn with: Debian's section for those; games' section wants the program in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, xdg-utils")
set(CPACK_QV_PROGRAMS ${CMAKE_INSTALL_BINDIR}/quorvelle ${CMAKE_INSTALL_LIBEXECDIR}/quorvelle/quorvelle-fetch)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_depends.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz) # as dpkg-deb packs by default
include(CPack)
