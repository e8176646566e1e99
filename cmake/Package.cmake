# A Debian package of what `install` puts in place: cpack --config build/release/CPackConfig.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stylaria)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fashion game: dress up, win style duels and walk the runway")
# Lines under 80 columns, as Debian's tools show them; a blank line starts a paragraph.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Dress your character from a closet of more than 230 pieces, win career duels\n"
    "by reading the brief better than your rival, submit looks to runway votes, and\n"
    "collect clothes.\n"
    "\n"
    "Each duel is scored round by round over themes that open one after another;\n"
    "runway votes reward the looks that others like best; collections and daily\n"
    "rewards fill the closet. Played with the mouse as with a finger. Complete\n"
    "offline, and saved as you play.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Stylaria developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries that the game links are read from the program itself. Its fonts are not libraries, so they are named,
# and so is curl, which it loads only when it first goes online; 7.85 is the first that takes the protocols it allows
# by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ebgaramond, fonts-manrope, fonts-dejavu-core, libcurl4 (>= 7.85.0)")
# Certificates for playing online, and the X fonts that the box of a failed start writes in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xfonts-base")
include(CPack)
