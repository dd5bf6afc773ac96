# Install step: the desktop entry, its Exec line naming the installed program by its full path, so
# the menu starts it under any prefix (~/.local/bin need not be on PATH). Run by `cmake --install`
# with QV_DESKTOP_SOURCE, QV_DESKTOP_STAGE, QV_BINDIR and QV_APPLICATIONS_DIR set.
if(IS_ABSOLUTE "${QV_BINDIR}")
  set(program "${QV_BINDIR}/quorvelle")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${QV_BINDIR}/quorvelle")
endif()
if(program MATCHES " ")
  set(program "\"${program}\"")
endif()
file(READ "${QV_DESKTOP_SOURCE}" entry)
string(REPLACE "\nExec=quorvelle\n" "\nExec=${program}\n" entry "${entry}")
get_filename_component(name "${QV_DESKTOP_SOURCE}" NAME)
file(WRITE "${QV_DESKTOP_STAGE}/${name}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QV_APPLICATIONS_DIR}" TYPE FILE FILES "${QV_DESKTOP_STAGE}/${name}")
