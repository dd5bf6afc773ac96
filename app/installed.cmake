# The installed app, in the GNU layout under the install prefix:
#   bin/quorvelle
#   share/quorvelle/recordings/                      the recordings the build made
#   share/applications/ID.desktop, share/metainfo/ID.metainfo.xml
#   share/icons/hicolor/{scalable,48x48,128x128,256x256}/apps/ID.{svg,png}
# and, for the build run in place, the small file that points the build's executable at the build's
# recordings (not installed).
set(QV_APP_ID example.quorvelle.Quorvelle)
set(QV_APP_ID ${QV_APP_ID} PARENT_SCOPE)
set(QV_APP_SHARE ${CMAKE_CURRENT_SOURCE_DIR}/share PARENT_SCOPE) # the validators' tests read these

# The installed recordings, relative to the installed program (a path within the prefix, so the
# prefix can still be changed at install time).
file(RELATIVE_PATH recordings_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quorvelle/recordings)
target_compile_definitions(quorvelle PRIVATE QV_RECORDINGS_FROM_BIN="${recordings_from_bin}")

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

install(TARGETS quorvelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${QV_RECORDINGS_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvelle/recordings)
install(CODE "
  set(QV_DESKTOP_SOURCE \"${CMAKE_CURRENT_SOURCE_DIR}/share/${QV_APP_ID}.desktop\")
  set(QV_DESKTOP_STAGE \"${CMAKE_CURRENT_BINARY_DIR}/desktop-entry\")
  set(QV_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(QV_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(SCRIPT desktop_entry.cmake)
install(FILES share/${QV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES share/${QV_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${icons_out}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
