#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source differs from what clang-format makes of it, or when a test
# uses a QtTest verify macro, which cannot fail a GoogleTest test.
# The files are found in the source folders, not asked of git: a source tarball or
# a fresh machine has no git, and a check that sees no files has checked nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(toolkit engine ui saved table meters review dialogs shell app resources tools tests bench)
command -v clang-format > /dev/null || { echo "formatting: clang-format is not installed" >&2; exit 2; }
# Build folders (build, build-*) hold generated code, not ours.
list=$(find "${folders[@]}" -type d \( -name build -o -name 'build-*' \) -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort)
mapfile -t files <<< "$list"
if [ -z "$list" ]; then
    echo "formatting: no C++ files found in ${folders[*]}" >&2
    exit 1
fi
clang-format --dry-run -Werror "${files[@]}"
echo "formatting: ${#files[@]} files clean"

# QtTest's verify macros record a failure in QtTest's own log and return, which
# GoogleTest never reads: in a GoogleTest body they can never fail a test.
if grep -n -E '\b(QVERIFY|QCOMPARE|QTRY_[A-Z_]+|QFAIL|QEXPECT_FAIL)\b' \
        $(printf '%s\n' "${files[@]}" | grep -E '^(tests|bench)/'); then
    echo "formatting: QtTest verify macros in GoogleTest code (above); use EXPECT/ASSERT" >&2
    exit 1
fi
