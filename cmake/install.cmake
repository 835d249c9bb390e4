# The game as a desktop application: `cmake --install` puts the program in bin/, the data folder
# in share/gullwake/ (the program finds it from its own location), the launcher entry, the
# AppStream metainfo, the emblem in the hicolor icon theme and the manual page.
include(GNUInstallDirs)

set(GW_APP_ID "io.github.gullwake.GullWake")
set(GW_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING
    "SPDX licence expression of the game's code and data, for the metainfo")
set(GW_SCREENSHOT_URL "https://gullwake.github.io/screenshots" CACHE STRING
    "Where the screenshots the metainfo names are published (share/gullwake/screenshots holds them)")

set(desktop_out ${CMAKE_BINARY_DIR}/desktop)
configure_file(${PROJECT_SOURCE_DIR}/desktop/gullwake.metainfo.xml.in ${desktop_out}/${GW_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/desktop/gullwake.6 ${desktop_out}/gullwake.6 @ONLY)

# Screenshots for the metainfo, from headless runs of the game on the generated data: the same
# pictures every build, no display needed.
if(GW_DATA)
  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  set(shot_run gullwake --headless --data ${GW_DATA_DIR} --user ${shots}/user --seed 3)
  add_custom_command(
    OUTPUT ${shots}/level-start.png ${shots}/level-play.png
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${shots}/user
    COMMAND ${shot_run} --start-level 1:0 --frames 120 --screenshot ${shots}/level-start.png
    COMMAND ${shot_run} --start-level 1:3 --autoplay --time-scale 8 --frames 150 --screenshot ${shots}/level-play.png
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${shots}/user
    DEPENDS gullwake ${CMAKE_BINARY_DIR}/content/gamedata.stamp
    COMMENT "Taking the metainfo's screenshots"
    VERBATIM)
  add_custom_target(screenshots ALL DEPENDS ${shots}/level-start.png ${shots}/level-play.png)
  add_dependencies(screenshots gamedata)
  install(FILES ${shots}/level-start.png ${shots}/level-play.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/gullwake/screenshots)
endif()

install(TARGETS gullwake RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${GW_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gullwake)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/gullwake.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${GW_APP_ID}.desktop)
install(FILES ${desktop_out}/${GW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256)
  install(FILES ${GW_DATA_DIR}/icons/gullwake-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME gullwake.png)
endforeach()
install(FILES ${GW_DATA_DIR}/icons/gullwake.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${desktop_out}/gullwake.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
