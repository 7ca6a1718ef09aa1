# Installs the game like any Linux game: the program as bin/hop-courier, the
# generated content under share/hop-courier (the program finds it beside
# itself), the menu entry and the icon in the hicolor theme; CPack wraps the
# same tree in a Debian package whose dependencies shlibdeps reads off the
# binary. The content is made by scripts/generate.sh, not by the build, so
# install after generating (./test.sh and ./run.sh both do).
include(GNUInstallDirs)
set(HOP_APP_ID "hop-courier")

install(PROGRAMS "$<TARGET_FILE:courier>" DESTINATION "${CMAKE_INSTALL_BINDIR}"
        RENAME "${HOP_APP_ID}")
install(DIRECTORY "${HOP_ASSETS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/${HOP_APP_ID}"
        REGEX "/\\.[^/]*$" EXCLUDE  # the generators' up-to-date stamps
        PATTERN "icons" EXCLUDE)      # installed into the icon theme below
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${HOP_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# app_icon_gen's sizes (tools/app_icon_gen/icon_sizes.h).
foreach(size 48 64 128 256 512)
  install(FILES "${HOP_ASSETS_DIR}/icons/${size}x${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${HOP_APP_ID}.png")
endforeach()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${HOP_APP_ID}")
set(CPACK_PACKAGE_VERSION "0.1.0")
set(CPACK_PACKAGE_CONTACT "Hop courier developers <courier@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Пламбик Ровель: a 3D food-courier game in a low-poly city")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player game about a food courier's shift in a city of four districts: take orders in the phone app, ride through traffic and weather and get paid, tipped and rated. Every text in the game is Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The GL driver is loaded through libepoxy at run time, so shlibdeps cannot
# see it: software rendering needs Mesa's drivers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
