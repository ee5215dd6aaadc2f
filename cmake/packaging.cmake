# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package a player installs: cpack -G DEB in a configured build folder, or
# bash scripts/package.sh for a Release build. Everything in it comes from the
# install() rules; CPack only wraps them, with no maintainer scripts of our own.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# quorvel_<version>_<architecture>.deb, as Debian names its packages.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video poker machine for play credits")
set(CPACK_PACKAGE_DESCRIPTION [=[
Quorvel is an arcade five-card draw video poker machine for the desktop.
Bet one to five coins, hold the cards worth keeping and draw once: a
nine-line paytable pays every hand from a pair of jacks up to a royal
flush. A win can be taken into the credits or gambled on red or black,
up to five times in a row.

It is played for play credits only: no money is involved and nothing is
saved. Sound effects, a help browser, settings for the speed, the table
colour, the card back and a background picture, and the session's
statistics come with it, and so does quorvel-analyze, a command-line tool
that prints the exact value of every hold of a hand.]=])

# The project has no domain and no mailbox of its own; the one address it already
# goes by is its commits' author. Whoever builds a package to hand on names
# themselves, the Debian way, with DEBFULLNAME and DEBEMAIL at configure time, or
# with -DQUORVEL_PACKAGE_MAINTAINER="Name <address>".
if(QUORVEL_PACKAGE_MAINTAINER)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVEL_PACKAGE_MAINTAINER}")
elseif(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER
        "Quorvel maintainers <maintainers@users.noreply.c-seed-2b3b71d8.example>")
endif()

# Depends: the libraries the program, the tool and the help's plugin link, worked out
# by dpkg-shlibdeps, plus what no library of ours names: the fonts the table draws
# its lettering with (Liberation for Arial and Courier New, Roboto Black for Arial
# Black, Bebas Neue for Impact). The web engine's helper process, started by path,
# comes with the libraries: Debian's symbols of libqt6webenginecore6 name
# libqt6webenginecore6-bin. The X11 platform plugin and the JPEG reader for
# background pictures are in libqt6gui6, the sound backends in libqt6multimedia6,
# both linked. Qt's own catalogues (its buttons' and the help's menu words in German
# and French) are files no library names. scripts/check-package.sh checks that each
# of these is there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-roboto-unhinted, fonts-bebas-neue, qt6-translations-l10n")

# CPack adds postinst and postrm scripts that run ldconfig, since the plugins lie
# under /usr/lib; they do nothing for plugins, which are loaded by path, but harm
# nothing either, and CMake 3.25 has no switch for them.
include(CPack)
