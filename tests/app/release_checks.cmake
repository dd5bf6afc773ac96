# The release's own files: the man page formats without a warning and names every variable the
# README's table names; the Debian package is made once (where dpkg's tools are installed: cpack
# reads the program's libraries with dpkg-shlibdeps) for the installed-app tests, and lintian finds
# no error in it. Sets QV_DEBIAN_PACKAGE ("" when it is not made) and installed_app_fixture.
set(QV_DEBIAN_PACKAGE "")
set(installed_app_fixture)
if(NOT QV_MAN_PAGE) # no app to release
  return()
endif()

find_program(QV_GROFF groff)
if(QV_GROFF)
  add_test(NAME man_page_formats_without_warnings COMMAND ${QV_GROFF} -man -ww -z -Tutf8 ${QV_MAN_PAGE})
  set_tests_properties(man_page_formats_without_warnings PROPERTIES FAIL_REGULAR_EXPRESSION ".")
endif()
add_test(NAME man_page_names_every_variable
  COMMAND ${CMAKE_COMMAND} -D MAN_PAGE=${QV_MAN_PAGE} -D README=${CMAKE_SOURCE_DIR}/README.md
          -P ${CMAKE_CURRENT_LIST_DIR}/man_page_variables.cmake)

find_program(QV_DPKG_DEB dpkg-deb)
find_program(QV_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QV_DPKG_DEB AND QV_DPKG_SHLIBDEPS AND QV_DEBIAN_PACKAGE_FILE)
  set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/debian-package)
  set(QV_DEBIAN_PACKAGE ${package_dir}/${QV_DEBIAN_PACKAGE_FILE})
  # Packed with gzip rather than xz, several times quicker on a busy machine; the contents are the same.
  add_test(NAME debian_package_builds
    COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip
            --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B ${package_dir})
  # Started first (COST): the installed-app tests wait for it.
  set_tests_properties(debian_package_builds PROPERTIES FIXTURES_SETUP qv_debian_package TIMEOUT 300 COST 1000)
  set(installed_app_fixture FIXTURES_REQUIRED qv_debian_package)
  find_program(QV_LINTIAN lintian)
  if(QV_LINTIAN)
    add_test(NAME debian_package_lintian COMMAND ${QV_LINTIAN} --fail-on error ${QV_DEBIAN_PACKAGE})
    set_tests_properties(debian_package_lintian PROPERTIES FIXTURES_REQUIRED qv_debian_package TIMEOUT 300)
  endif()
endif()
