# Run by cpack once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS): adds to the package's
# dependencies the libraries its programs link (the app's and its fetch program's, which alone links
# libcurl), as dpkg-shlibdeps names them. cpack's own way
# (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) first runs `file` on every staged file, hundreds of recordings,
# which takes several times longer than the rest of the packing.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(programs)
foreach(relative IN LISTS CPACK_QV_PROGRAMS)
  if(IS_ABSOLUTE "${relative}")
    set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${relative}")
  else()
    set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${relative}")
  endif()
  if(NOT EXISTS "${program}")
    message(FATAL_ERROR "the package lacks ${program}")
  endif()
  list(APPEND programs "${program}")
endforeach()
# dpkg-shlibdeps wants a debian/control to read; an empty one does.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "")
find_program(QV_DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
execute_process(COMMAND "${QV_DPKG_SHLIBDEPS}" --ignore-missing-info -O ${programs}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_VARIABLE complaint
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps could not tell what ${programs} link: ${complaint}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${found}")
