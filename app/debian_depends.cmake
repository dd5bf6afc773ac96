# Run by cpack once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS): adds to the package's
# dependencies the libraries its program links, as dpkg-shlibdeps names them. cpack's own way
# (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) first runs `file` on every staged file, hundreds of recordings,
# which takes several times longer than the rest of the packing.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
if(IS_ABSOLUTE "${CPACK_QV_PROGRAM}")
  set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_QV_PROGRAM}")
else()
  set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_QV_PROGRAM}")
endif()
# dpkg-shlibdeps wants a debian/control to read; an empty one does.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "")
find_program(QV_DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
execute_process(COMMAND "${QV_DPKG_SHLIBDEPS}" --ignore-missing-info -O "${program}"
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_VARIABLE complaint
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps could not tell what ${program} links: ${complaint}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${found}")
