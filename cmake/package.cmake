# The Debian package, built by `cpack -G DEB` in a build folder from what `cmake --install` puts
# in place under /usr. The libraries it needs are worked out from its binaries; what they cannot
# show is in SQUIRMALOO_DEB_EXTRA_DEPENDS.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME squirmaloo)
set(CPACK_PACKAGE_VENDOR "The Squirmaloo developers")
set(CPACK_PACKAGE_CONTACT "${SQUIRMALOO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: steer hungry worms to fresh food")
set(CPACK_PACKAGE_DESCRIPTION "\
Worms crawl across the window and wrap around its edges, every part following
the path of the part in front of it, all steered with the same two arrow keys.
Red food makes the worm that eats it one part longer; food left lying too long
rots, and a head that touches rotten food ends the game. A head that runs into
a worm bites it in two.
.
A headless replay driver, squirmaloo-replay, runs the game's logic from a JSON
document, for tests and bug reports.")
# Installed under DESTDIR with the real prefix, so files that name installed paths name /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_games_layout.cmake)
set(CPACK_SQUIRMALOO_STRIP "${CMAKE_STRIP}")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SQUIRMALOO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN SQUIRMALOO_DEB_EXTRA_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN SQUIRMALOO_DEB_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
include(CPack)
