#!/usr/bin/env bash
# clang-tidy (checks in .clang-tidy) and cppcheck over all of the program's code. Any
# finding fails. Tests and benchmarks are left out.
#   static-analysis.sh BUILD_DIR   a built build folder with Qt and compile_commands.json
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build" >&2; exit 2; }

mapfile -t sources < <(git ls-files '*.cpp' ':!:tests/*' ':!:bench/*')
echo "clang-tidy: ${#sources[@]} files"
# Anchored at the source tree, so headers generated into the build (moc's) are not ours.
headers="^$PWD/(engine|table|meters|dialogs|shell|app|resources|tools)/"
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 4 \
    clang-tidy -p "$build" --quiet --header-filter="$headers" 2>&1 \
    | { grep -v -E '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' || true; } \
    | tee /tmp/quorvel-tidy.log
if grep -q -E 'error:|warning:' /tmp/quorvel-tidy.log; then
    echo "clang-tidy found problems" >&2
    exit 1
fi

echo "cppcheck"
folders=(engine table meters dialogs shell app resources tools)
cppcheck --enable=warning,performance,portability --std=c++20 --language=c++ --quiet \
    --library=qt --error-exitcode=1 --inline-suppr "${folders[@]/#/-I}" "${folders[@]}"
echo "static analysis: clean"
