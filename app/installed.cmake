# The installed app, in the GNU layout under the install prefix:
#   bin/quorvelle
#   libexec/quorvelle/quorvelle-fetch               the program that makes the network's transfers
#   share/quorvelle/recordings/                      the recordings the build made
#   share/applications/ID.desktop, share/metainfo/ID.metainfo.xml
#   share/icons/hicolor/{scalable,48x48,128x128,256x256}/apps/ID.{svg,png}
#   share/man/man6/quorvelle.6.gz
#   share/doc/quorvelle/copyright, changelog.gz
# and, for the build run in place, the small file that points the build's executable at the build's
# recordings (not installed). uninstall.cmake.in removes the same again, and debian_package.cmake
# makes a Debian package of it.
set(QV_APP_ID example.quorvelle.Quorvelle)
set(QV_APP_ID ${QV_APP_ID} PARENT_SCOPE)
set(QV_APP_SHARE ${CMAKE_CURRENT_SOURCE_DIR}/share PARENT_SCOPE) # the validators' tests read these
set(QV_MAINTAINER "Quorvelle developers <developers@quorvelle-kids.example>")

# The installed recordings, relative to the installed program (a path within the prefix, so the
# prefix can still be changed at install time).
file(RELATIVE_PATH recordings_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quorvelle/recordings)
target_compile_definitions(quorvelle PRIVATE QV_RECORDINGS_FROM_BIN="${recordings_from_bin}")
# The installed fetch program, relative to the installed program, in the same way.
file(RELATIVE_PATH fetch_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/quorvelle)
target_compile_definitions(quorvelle PRIVATE QV_FETCH_FROM_BIN="${fetch_from_bin}")
# The version the program names (--version), as the metainfo, the man page and the package do.
target_compile_definitions(quorvelle PRIVATE QV_VERSION="${PROJECT_VERSION}")
# The window's class, so that a dock matches the window to the desktop entry of this id.
target_compile_definitions(quorvelle PRIVATE QV_APP_ID="${QV_APP_ID}")

# The name is kBuildTreeRecordingsFile in app/desktop/recordings_folder.h.
file(RELATIVE_PATH recordings_from_build ${CMAKE_CURRENT_BINARY_DIR} ${QV_RECORDINGS_OUT})
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/build-tree-recordings.txt CONTENT "${recordings_from_build}\n")

# The PNG icons, drawn from the same shapes as the window's icon.
find_package(PNG REQUIRED)
add_executable(qv_make_icons make_icons.cpp png_file.cpp)
target_link_libraries(qv_make_icons PRIVATE qv_desktop_app PNG::PNG)
set(icons_out ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(QV_ICONS_OUT ${icons_out} PARENT_SCOPE)
set(icon_sizes 48 128 256)
set(icon_files)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${icons_out}/hicolor/${size}x${size}/apps/${QV_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND qv_make_icons ${icons_out} ${QV_APP_ID} ${icon_sizes}
  DEPENDS qv_make_icons
  COMMENT "Drawing the app's icons"
  VERBATIM)
add_custom_target(qv_icons ALL DEPENDS ${icon_files})

# The files that name the release: the metainfo, the man page and the changelog, with the project's
# version and release day filled in. The changelog's date is written as Debian's tools write it.
execute_process(COMMAND date -u -R -d ${QV_RELEASE_DATE}
  OUTPUT_VARIABLE QV_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(release_out ${CMAKE_CURRENT_BINARY_DIR}/share)
configure_file(share/${QV_APP_ID}.metainfo.xml.in ${release_out}/${QV_APP_ID}.metainfo.xml @ONLY)
configure_file(share/quorvelle.6.in ${release_out}/quorvelle.6 @ONLY)
configure_file(share/changelog.in ${release_out}/changelog @ONLY)
set(QV_APP_METAINFO ${release_out}/${QV_APP_ID}.metainfo.xml PARENT_SCOPE)
set(QV_MAN_PAGE ${release_out}/quorvelle.6 PARENT_SCOPE)
# Compressed as Debian keeps them: the highest level, no name or time stamp inside.
find_program(QV_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${release_out}/quorvelle.6.gz ${release_out}/changelog.gz
  COMMAND ${QV_GZIP} -9nkf quorvelle.6 changelog
  WORKING_DIRECTORY ${release_out}
  DEPENDS ${release_out}/quorvelle.6 ${release_out}/changelog
  VERBATIM)
add_custom_target(qv_release_files ALL DEPENDS ${release_out}/quorvelle.6.gz ${release_out}/changelog.gz)

set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvelle)
install(TARGETS quorvelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quorvelle-fetch RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quorvelle)
install(DIRECTORY ${QV_RECORDINGS_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvelle/recordings)
install(CODE "
  set(QV_DESKTOP_SOURCE \"${CMAKE_CURRENT_SOURCE_DIR}/share/${QV_APP_ID}.desktop\")
  set(QV_DESKTOP_STAGE \"${CMAKE_CURRENT_BINARY_DIR}/desktop-entry\")
  set(QV_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(QV_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(SCRIPT desktop_entry.cmake)
install(FILES ${release_out}/${QV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES share/${QV_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${icons_out}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${release_out}/quorvelle.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES share/copyright ${release_out}/changelog.gz DESTINATION ${doc_dir})

# Removal, for any prefix: `cmake [-D PREFIX=...] -P build/uninstall.cmake`, or the uninstall target
# for the prefix the build was configured with. The lists name what the rules above install.
set(uninstall_files
  ${CMAKE_INSTALL_BINDIR}/quorvelle
  ${CMAKE_INSTALL_LIBEXECDIR}/quorvelle/quorvelle-fetch
  ${CMAKE_INSTALL_DATADIR}/applications/${QV_APP_ID}.desktop
  ${CMAKE_INSTALL_DATADIR}/metainfo/${QV_APP_ID}.metainfo.xml
  ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/${QV_APP_ID}.svg
  ${CMAKE_INSTALL_MANDIR}/man6/quorvelle.6.gz)
foreach(size ${icon_sizes})
  list(APPEND uninstall_files ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps/${QV_APP_ID}.png)
endforeach()
set(uninstall_folders ${CMAKE_INSTALL_DATADIR}/quorvelle/recordings ${doc_dir})
set(uninstall_if_empty ${CMAKE_INSTALL_DATADIR}/quorvelle ${CMAKE_INSTALL_LIBEXECDIR}/quorvelle)
configure_file(uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake VERBATIM)

include(${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
