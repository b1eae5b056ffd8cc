# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian package. In the build folder: cpack -G DEB  ->  zelmot_2.0_<arch>.deb
# Library dependencies are read off the binary (dpkg-shlibdeps, from
# dpkg-dev); what the program loads at run time is declared by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmot)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${ZELMOT_AUTEUR}")
set(CPACK_PACKAGE_CONTACT "${ZELMOT_AUTEUR} <${ZELMOT_ADRESSE}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calcul du code couleur des résistances")
# Lines of at most 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION [[
Calcule les valeurs d'une résistance en fonction de ses couleurs, et
inversement, ses couleurs en fonction de ses valeurs. Pour des résistances
à 4, 5 ou 6 anneaux, avec tolérance, encadrement et coefficient de
température.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack writes a postinst and a postrm that run ldconfig for any shared
# object under /usr/lib, and the window's program is one, in lib/zelmot.
# ldconfig has nothing to do for it: a private module, loaded by its path,
# with no soname. Naming maintainer scripts of our own stops CPack writing
# them; the files do not exist, so the package has none.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${CMAKE_CURRENT_BINARY_DIR}/sans-script/postinst"
                                       "${CMAKE_CURRENT_BINARY_DIR}/sans-script/postrm")
# The X11 platform plugin, loaded at run time, ships in libqt6gui6, which
# the library check already finds. The library check adds its findings to
# these: the fonts the windows' layout was measured with (another font cuts
# the texts or moves them), and Qt's French texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-comic-neue, qt6-translations-l10n")
# The session bus on which a second start finds the running instance (without
# one it can only say that an instance runs).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "default-dbus-session-bus | dbus-session-bus")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
