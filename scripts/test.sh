#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what it needs, builds Quorvel and runs every check: the formatting check,
# the Qt-free tests under AddressSanitizer and UndefinedBehaviorSanitizer, the soak
# (ten thousand games clicked on the real table under the sanitizers), the desktop
# scenarios with the sanitized program, clang-tidy and cppcheck, then the whole test
# suite under a virtual X server, which includes the desktop scenarios again with the
# program as shipped; each scenario starts its own X server and window manager.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

scripts/deps.sh test

echo "== build"
# Each build folder is configured from its preset every time (CMakePresets.json), so
# no flag from an earlier run, or from the play command, is left behind.
cmake --preset test
cmake --build --preset test -j "$jobs"

echo "== formatting"
scripts/check-format.sh

echo "== engine tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan > /dev/null
cmake --build --preset asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs" --label-exclude fairness)

echo "== soak: ten thousand games by clicks on the table, under AddressSanitizer and LeakSanitizer"
cmake --preset asan-qt > /dev/null
# The build runs sanitized picture and sound generators, whose leaks are no concern.
ASAN_OPTIONS=detect_leaks=0 cmake --build --preset asan-qt -j "$jobs"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    QUORVEL_SOAK_GAMES=10000 build-asan-qt/tests/table/table_tests --gtest_filter='WholeGame.*'

echo "== desktop scenarios, the program under AddressSanitizer and LeakSanitizer"
# The games, closes and dialogs a player meets on a desktop, with the sanitized build
# of the program standing in; the help's web engine is left out.
QUORVEL_SCENARIO_PROGRAM="$root/build-asan-qt/app/quorvel" ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$root/tests/desktop/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    build/tests/desktop/desktop_tests --gtest_filter='Motions.*:Closing.*:BackgroundPicture.*:Desktop/*'

echo "== Debian package from this build, its contents and its validators"
# The same install rules a player's package is made from (scripts/package.sh makes
# it from a Release build); cpack reuses this build rather than making another.
(cd build && rm -f quorvel_*.deb && cpack -G DEB)
scripts/check-package.sh build/quorvel_*.deb

echo "== static analysis"
scripts/static-analysis.sh build

echo "== test suite"
cd "$root/build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs"
