# `cmake --install` lays the game out as Debian's games policy does, under CMAKE_INSTALL_PREFIX
# (and DESTDIR), and `cpack -G DEB` packs the same tree with the prefix /usr:
#   games/orvane, games/orvane-config        the launcher (packaging/orvane.sh), which runs the
#                                            game or the settings dialog in the player's folder
#   games/orvane-engine                      the computer player as a UCI engine
#   lib/games/orvane/orvane, .../config      the game and its settings dialog, side by side,
#                                            because the game runs `config` from beside itself
#   share/games/orvane/Orvane.ZKT            the asset pack
#   share/applications, share/icons/hicolor, share/metainfo, share/man/man6, share/doc/orvane
# The launcher finds the other files relative to itself, so these folders must move together.
if(ORVANE_FUZZ OR ORVANE_SANITIZE)
  return()
endif()

set(ORVANE_DEBIAN_RELEASE 1)
set(ORVANE_DEBIAN_VERSION ${ORVANE_VERSION}-${ORVANE_DEBIAN_RELEASE})
set(ORVANE_RELEASE_DATE 2026-12-17)
set(ORVANE_RELEASE_DATE_RFC2822 "Thu, 17 Dec 2026 12:00:00 +0000")
set(ORVANE_APP_ID org.orvane.Orvane)
set(ORVANE_HOMEPAGE "https://orvane.example.org" CACHE STRING
    "The project's web address, named in the package and the AppStream metadata (screenshot.png lies there)")
set(ORVANE_MAINTAINER_EMAIL "maintainers@orvane.example.org" CACHE STRING "The package maintainer's address")

find_program(ORVANE_RSVG_CONVERT rsvg-convert)
find_program(ORVANE_GZIP gzip)
if(NOT ORVANE_RSVG_CONVERT OR NOT ORVANE_GZIP)
  message(FATAL_ERROR "rsvg-convert and gzip are needed to make the icons and the packaged documents: "
                      "install them with: bash scripts/deps.sh (Debian packages librsvg2-bin, gzip)")
endif()

set(ORVANE_PACKAGING_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(ORVANE_PACKAGING_BINARY ${PROJECT_BINARY_DIR}/packaging)
# Where tools/assetgen writes the pack.
set(ORVANE_INSTALLED_PACK ${PROJECT_BINARY_DIR}/tools/assetgen/Orvane.ZKT)

# The icon's PNG sizes are rendered from the one drawing at build time.
set(ORVANE_ICON_SVG ${ORVANE_PACKAGING_SOURCE}/icons/orvane.svg)
set(icon_pngs)
foreach(size 48 64 128 256)
  set(png ${ORVANE_PACKAGING_BINARY}/icons/${size}/orvane.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANE_PACKAGING_BINARY}/icons/${size}
    COMMAND ${ORVANE_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${ORVANE_ICON_SVG}
    DEPENDS ${ORVANE_ICON_SVG}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ORVANE_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)

# Debian wants manual pages and changelogs compressed, without a time stamp inside (-n), so
# the package's bytes do not depend on when it was built.
configure_file(${ORVANE_PACKAGING_SOURCE}/orvane.6 ${ORVANE_PACKAGING_BINARY}/orvane.6 @ONLY)
configure_file(${ORVANE_PACKAGING_SOURCE}/orvane-engine.6 ${ORVANE_PACKAGING_BINARY}/orvane-engine.6 @ONLY)
configure_file(${ORVANE_PACKAGING_SOURCE}/changelog.in ${ORVANE_PACKAGING_BINARY}/changelog.Debian @ONLY)
set(compressed)
foreach(name orvane.6 orvane-engine.6 changelog.Debian)
  add_custom_command(
    OUTPUT ${ORVANE_PACKAGING_BINARY}/${name}.gz
    COMMAND ${ORVANE_GZIP} -9 -n -f -k ${ORVANE_PACKAGING_BINARY}/${name}
    DEPENDS ${ORVANE_PACKAGING_BINARY}/${name}
    VERBATIM)
  list(APPEND compressed ${ORVANE_PACKAGING_BINARY}/${name}.gz)
endforeach()
add_custom_target(orvane_packaging_files ALL DEPENDS ${icon_pngs} ${compressed})

configure_file(${ORVANE_PACKAGING_SOURCE}/${ORVANE_APP_ID}.metainfo.xml.in
               ${ORVANE_PACKAGING_BINARY}/${ORVANE_APP_ID}.metainfo.xml @ONLY)
# orvane-config is the launcher under a second name; the manual page covers both.
configure_file(${ORVANE_PACKAGING_SOURCE}/orvane.sh ${ORVANE_PACKAGING_BINARY}/orvane COPYONLY)
file(CREATE_LINK orvane ${ORVANE_PACKAGING_BINARY}/orvane-config SYMBOLIC)
file(CREATE_LINK orvane.6.gz ${ORVANE_PACKAGING_BINARY}/orvane-config.6.gz SYMBOLIC)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${ORVANE_PACKAGING_BINARY}/orvane ${ORVANE_PACKAGING_BINARY}/orvane-config DESTINATION games)
install(TARGETS orvane config RUNTIME DESTINATION lib/games/orvane)
# The UCI engine is a program of its own that other chess programs start, so it lies on the
# games path beside the launcher.
install(TARGETS orvane-engine RUNTIME DESTINATION games)
install(FILES ${ORVANE_INSTALLED_PACK} DESTINATION share/games/orvane)
install(FILES ${ORVANE_PACKAGING_SOURCE}/${ORVANE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${ORVANE_PACKAGING_BINARY}/${ORVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${ORVANE_PACKAGING_BINARY}/orvane.6.gz ${ORVANE_PACKAGING_BINARY}/orvane-config.6.gz
              ${ORVANE_PACKAGING_BINARY}/orvane-engine.6.gz
        DESTINATION share/man/man6)
install(FILES ${ORVANE_PACKAGING_SOURCE}/copyright ${ORVANE_PACKAGING_BINARY}/changelog.Debian.gz
        DESTINATION share/doc/orvane)

# The Debian package: cpack -G DEB in the build folder, after a build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VERSION ${ORVANE_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_CONTACT "The Orvane developers <${ORVANE_MAINTAINER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess on a three-dimensional board")
# Lines of at most 80 characters, as Debian's control files want them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Orvane is a chess game with a three-dimensional board. One or two people\n"
    "play at one machine; each side is a human using the mouse or the computer\n"
    "at one of five levels.\n"
    "\n"
    "It has six boards and six piece sets, a classic and a modern view in three\n"
    "dimensions and a flat view, two 30-minute clocks, the captured pieces and\n"
    "the last moves on screen, and sound effects. Every game is written down in\n"
    "PGN. Each player's settings and games are kept in a folder of their own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ORVANE_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Another UCI engine the new-game card offers when it is installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS stockfish)
include(CPack)
