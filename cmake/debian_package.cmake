# The Debian package of the xscreensaver hack: the hack where xscreensaver looks for its
# hacks, its settings for xscreensaver-settings, and the sample fleet in the shared data
# folder. scripts/make-deb.sh builds it with the linux preset and checks it with lintian.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/sample_fleet.cmake)

install(TARGETS orvanel_hack RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
install(FILES ${PROJECT_SOURCE_DIR}/app/x11/orvanel.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
foreach(file IN LISTS ORVANEL_FLEET_FILES)
  get_filename_component(folder ${file} DIRECTORY)
  install(FILES ${ORVANEL_FLEET_DIR}/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanel/fleet/${folder})
endforeach()
set(docs ${CMAKE_INSTALL_DATADIR}/doc/orvanel)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${docs})
# Debian keeps a package's changelog compressed, with a fixed time so the package is
# reproducible.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${changelog} @ONLY)
install(CODE "execute_process(COMMAND gzip -n -9 -f -k ${changelog})")
install(FILES ${changelog}.gz DESTINATION ${docs})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orvanel Screen Saver developers <orvanel@users.noreply.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "starship battle screen saver for xscreensaver")
# CPack puts the summary first and indents these lines; an empty line parts paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Two starships fly in from the edges of the screen and trade phaser fire until
a shield gives way and a hull blows up in a fireball; when neither can fight,
one of them warps out. Then space scrolls on to new planets and the next pair
arrives. The backdrop is a star field, the desktop or black.

This package holds the display mode (hack) orvanel for xscreensaver, its
settings for xscreensaver-settings, and a sample fleet of nine ships and six
planets.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Text needs a scalable sans-serif font for fontconfig to find.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
