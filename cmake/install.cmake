# Installation (cmake --install) and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS korvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/korvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/org.korvel.Korvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants manual pages compressed, without a time stamp in the gzip header.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/korvel.6.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/korvel.6 > ${CMAKE_BINARY_DIR}/korvel.6.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/data/korvel.6)
add_custom_target(korvel_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/korvel.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/korvel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icon is drawn by the game's own cell drawing, at build time.
set(KORVEL_ICON_SIZES 16 24 32 48 64 128 256)
set(icon_outputs)
foreach(size ${KORVEL_ICON_SIZES})
  list(APPEND icon_outputs ${CMAKE_BINARY_DIR}/icons/${size}/korvel.png)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/korvel.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND korvel-icon ${CMAKE_BINARY_DIR}/icons ${KORVEL_ICON_SIZES}
  DEPENDS korvel-icon)
add_custom_target(korvel_icons ALL DEPENDS ${icon_outputs})

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/data/changelog)
add_custom_target(korvel_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/docs/quirks.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "KORVEL developers <korvel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: cross a layered maze of hidden death cells")
set(CPACK_PACKAGE_DESCRIPTION "Cross a 13 x 13 maze one cell at a time without stepping on death\n\
cells; a visited cell shows how many of its neighbours are deadly. Ten\n\
difficulty levels, layered mazes from level 7, extra lives, marks, a ranked\n\
score file and speaker tunes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package carries the game without its debugging information.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
