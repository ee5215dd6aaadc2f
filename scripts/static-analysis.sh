#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy (checks in .clang-tidy) and cppcheck over all of the program's code. Any
# finding fails. Tests and benchmarks are left out.
#   static-analysis.sh BUILD_DIR   a built build folder with Qt and compile_commands.json
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build" >&2; exit 2; }
for tool in clang-tidy cppcheck; do
    command -v "$tool" > /dev/null || { echo "static analysis: $tool is not installed" >&2; exit 2; }
done

folders=(toolkit engine ui saved table meters dialogs shell app resources tools)
# The sources are found in the program's folders, not asked of git, which a fresh
# machine or a source tarball lacks. Build folders hold generated code, not ours.
list=$(find "${folders[@]}" -type d \( -name build -o -name 'build-*' \) -prune \
    -o -type f -name '*.cpp' -print | LC_ALL=C sort)
if [ -z "$list" ]; then
    echo "static analysis: no C++ sources found in ${folders[*]}" >&2
    exit 1
fi
mapfile -t sources <<< "$list"
echo "clang-tidy: ${#sources[@]} files"
# Each source is read as written and alone: without the precompiled headers, and out of
# the batch a unity build compiles it in (cmake/compilecost.cmake), so a source that
# leans on another for an include fails. g++'s own warning switches are left out.
database="$build/static-analysis"
mkdir -p "$database"
python3 - "$build/compile_commands.json" "$database/compile_commands.json" << 'EOF'
import json
import re
import sys

entries = []
for entry in json.load(open(sys.argv[1])):
    command = re.sub(r" -include \S*/cmake_pch\.hxx| -Winvalid-pch| -Wno-subobject-linkage", "",
                     entry["command"])
    source = entry["file"]
    included = [source]
    if re.search(r"/Unity/unity_\d+_cxx\.cxx$", source):
        with open(source) as unity:
            included = re.findall(r'^#include "(.*)"$', unity.read(), re.M)
    for file in included:
        entries.append({"directory": entry["directory"], "file": file,
                        "command": command.replace(source, file)})
json.dump(entries, open(sys.argv[2], "w"), indent=1)
EOF
# Anchored at the source tree, so headers generated into the build (moc's) are not ours.
headers="^$PWD/($(IFS='|'; echo "${folders[*]}"))/"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Findings are errors (.clang-tidy), so a finding, and a clang-tidy that cannot run
# at all, fail xargs.
status=0
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 4 \
    clang-tidy -p "$database" --quiet --header-filter="$headers" 2>&1 \
    | { grep -v -E '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' || true; } \
    | tee "$log" || status=$?
if [ "$status" -ne 0 ] || grep -q -E 'error:|warning:' "$log"; then
    echo "clang-tidy found problems (exit $status)" >&2
    exit 1
fi

echo "cppcheck"
cppcheck --enable=warning,performance,portability --std=c++20 --language=c++ --quiet \
    --library=qt --error-exitcode=1 --inline-suppr -I . "${folders[@]}"
echo "static analysis: clean"
