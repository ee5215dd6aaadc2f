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

folders=(toolkit engine ui saved table meters review dialogs shell app resources tools)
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
# A unity batch (cmake/compilecost.cmake) is read as the compiler reads it, in one go:
# Qt's headers, most of what clang-tidy reads and walks, are then read once for up to
# eight sources, not once for each. A source compiled alone, or in a batch with test
# code, is read alone with its command. Precompiled headers and g++'s own warning
# switches are left out of the commands.
database="$build/static-analysis"
rm -rf "$database"
mkdir -p "$database"
python3 - "$build/compile_commands.json" "$database" "$PWD" "${sources[@]}" \
    > "$database/units" << 'PYTHON'
import json
import os
import re
import sys

database, root = os.path.abspath(sys.argv[2]), sys.argv[3]
ours = {os.path.join(root, source) for source in sys.argv[4:]}
batches, alone = [], {}
for entry in json.load(open(sys.argv[1])):
    command = re.sub(r" -include \S*/cmake_pch\.hxx| -Winvalid-pch| -Wno-subobject-linkage", "",
                     entry["command"])
    source = entry["file"]
    if not re.search(r"/Unity/unity_\d+_cxx\.cxx$", source):
        alone.setdefault(source, (entry["directory"], command))
        continue
    with open(source) as unity:
        included = re.findall(r'^#include "(.*)"$', unity.read(), re.M)
    if all(file in ours for file in included):
        batches.append((entry["directory"], command, source, included))
    else:
        for file in included:
            alone.setdefault(file, (entry["directory"], command.replace(source, file)))

entries, units, covered = [], [], set()
for directory, command, source, included in batches:
    if covered.issuperset(included):
        continue
    covered.update(included)
    # Including a source is what a batch is for: the check that flags it is quiet for
    # the batch's own lines, and still reads every include of the sources themselves.
    batch = os.path.join(database, f"batch_{len(units)}.cpp")
    with open(batch, "w") as out:
        out.write("// NOLINTBEGIN(bugprone-suspicious-include)\n")
        out.writelines(f'#include "{file}"\n' for file in included)
        out.write("// NOLINTEND(bugprone-suspicious-include)\n")
    entries.append({"directory": directory, "file": batch, "command": command.replace(source, batch)})
    units.append(batch)
for file in sorted(ours - covered):
    if file in alone:
        directory, command = alone[file]
        entries.append({"directory": directory, "file": file, "command": command})
    units.append(file)
json.dump(entries, open(os.path.join(database, "compile_commands.json"), "w"), indent=1)
print("\n".join(units))
PYTHON
mapfile -t units < "$database/units"
echo "clang-tidy: read as ${#units[@]} units, a unity batch being one"
# Anchored at the source tree, so headers generated into the build (moc's) are not ours.
headers="^$PWD/($(IFS='|'; echo "${folders[*]}"))/"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Findings are errors (.clang-tidy), so a finding, and a clang-tidy that cannot run
# at all, fail xargs.
status=0
printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -n 1 \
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
