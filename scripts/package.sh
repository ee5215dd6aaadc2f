#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvel in Release (the release preset, build-release/) and makes the Debian
# package a player installs: build-release/quorvel_<version>_<arch>.deb.
#   apt-get install ./build-release/quorvel_*.deb     installs it with what it needs
# The Maintainer field names whoever DEBFULLNAME and DEBEMAIL name, if both are set
# when the folder is configured (see cmake/packaging.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh package

# The preset gives every option, so a folder configured otherwise before is set right.
cmake --preset release > /dev/null
cmake --build --preset release -j "$(nproc)"
cd build-release
rm -f quorvel_*.deb
cpack -G DEB
deb=$(ls quorvel_*.deb)
../scripts/check-package.sh "$deb"
echo "package: $PWD/$deb"
