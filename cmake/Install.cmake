# Desktop install and the Debian package: `cmake --install` puts the game under the usual
# folders of its prefix, and `cpack` (run in a build folder) makes inkblade_VERSION_ARCH.deb.
#   bin/inkblade                                    the game
#   share/inkblade/                                 its assets (found there at run time)
#   share/applications/inkblade.desktop             the menu entry
#   share/icons/hicolor/scalable/apps/inkblade.svg  its icon
include(GNUInstallDirs)

install(TARGETS inkblade RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/inkblade)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/inkblade.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/inkblade.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/inkblade)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME inkblade)
set(CPACK_PACKAGE_VENDOR "Inkblade team")
set(CPACK_PACKAGE_CONTACT "Inkblade team <team@inkblade.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stick-figure side-scrolling fighting game")
set(CPACK_PACKAGE_DESCRIPTION "Walk a stage, chain a five-step combo with one of ten weapons, fire weapon \
skills, slide, drink potions and beat waves of enemies and bosses. Touch, mouse, keyboard and gamepad.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# A package always installs under /usr, whatever prefix the build folder was configured with:
# the game finds its assets beside its binary's prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# xz packs the SVG and JSON assets about a third smaller than gzip; dpkg reads it everywhere.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Library dependencies from the binary itself (dpkg-shlibdeps), so they match the system built on.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
