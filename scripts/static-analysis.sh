#!/usr/bin/env bash
# clang-tidy (checks in .clang-tidy) and cppcheck over the code that builds without
# Qt: the engine, the toolkit's plain controls and the tools. Any finding fails.
#   static-analysis.sh BUILD_DIR   a configured build folder with compile_commands.json
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build" >&2; exit 2; }

mapfile -t sources < <(git ls-files 'engine/*.cpp' 'table/toolkit/*.cpp' 'tools/*.cpp')
echo "clang-tidy: ${#sources[@]} files"
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>&1 \
    | { grep -v -E '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' || true; } \
    | tee /tmp/quorvel-tidy.log
if grep -q -E 'error:|warning:' /tmp/quorvel-tidy.log; then
    echo "clang-tidy found problems" >&2
    exit 1
fi

echo "cppcheck"
cppcheck --enable=warning,performance,portability --std=c++20 --language=c++ --quiet \
    --error-exitcode=1 --inline-suppr -I engine -I table/toolkit engine table/toolkit tools
echo "static analysis: clean"
