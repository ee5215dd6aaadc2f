#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Quorvel needs, skipping those already there.
#   deps.sh play     what building and playing needs
#   deps.sh package  that, plus what the Release build (benchmarks included), the
#                    Debian package and its checks need
#   deps.sh test     play's, plus the test, benchmark, check and packaging tools
set -euo pipefail

play_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-webengine-dev qt6-charts-dev
    # The catalogues: lupdate and lrelease, CMake's qt_add_translations, and Qt's own
    # catalogues for its buttons in German and French.
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libgl-dev libgl1-mesa-dri fonts-liberation2 fonts-dejavu-core fonts-roboto-unhinted fonts-bebas-neue
)
# dpkg-shlibdeps (dpkg-dev, which runs file) works out the package's Depends; the
# validators check its launcher and its software centre metadata.
package_tools=(dpkg-dev file desktop-file-utils appstream)
package_packages=("${play_packages[@]}" libbenchmark-dev "${package_tools[@]}")
test_packages=(
    "${play_packages[@]}" "${package_tools[@]}"
    googletest libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
    xvfb xauth openbox xdotool wmctrl x11-utils libx11-dev
    clang-format clang-tidy cppcheck dieharder reuse ccache
    # The sanitized builds and the fuzz targets: clang, its sanitizer and libFuzzer
    # runtimes, and llvm-symbolizer for the sanitizers' stack traces.
    clang libclang-rt-14-dev llvm
    # The desktop scenarios on Wayland (Weston's headless compositor and Qt's Wayland
    # platform) and through a screen reader's eyes (the accessibility bus, pyatspi) and
    # ears (Orca speaking through speech-dispatcher and espeak-ng, named here as
    # recommended packages are not installed).
    weston qt6-wayland at-spi2-core python3-pyatspi dbus-daemon
    orca speech-dispatcher speech-dispatcher-espeak-ng
    # The desktop scenarios in German and French start the program as a desktop in
    # those languages does, with LANG naming a locale the C library has.
    locales
)
# The locales those scenarios ask for, made when the test tools are installed.
test_locales=(de_DE fr_FR)

case "${1:-}" in
    play) wanted=("${play_packages[@]}") ;;
    package) wanted=("${package_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    *) echo "usage: $0 play|package|test" >&2; exit 2 ;;
esac

# One question to dpkg for all of them: the installed ones, by name.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null |
    awk '/ install ok installed$/ { print $1 }' || true)
missing=()
for package in "${wanted[@]}"; do
    if ! grep -qxF "$package" <<< "$installed"; then
        missing+=("$package")
    fi
done
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$1" = test ]; then
    # localedef adds one locale to the C library's archive, leaving the others and
    # /etc/locale.gen as they are.
    have=$(locale -a 2>/dev/null || true)
    for name in "${test_locales[@]}"; do
        if ! grep -qixF "$name.utf8" <<< "$have"; then
            echo "Making the locale $name.UTF-8"
            "${sudo[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
        fi
    done
fi
