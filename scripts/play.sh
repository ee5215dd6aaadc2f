#!/usr/bin/env bash
# Builds Quorvel and starts it in its game folder, where its sounds, help pages and
# sample background pictures lie.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh play
if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j "$(nproc)"

if [ ! -x build/app/quorvel ]; then
    echo "Quorvel's table window is not built yet: this checkout holds the game engine" >&2
    echo "and its tests, but no program to play. Nothing was started." >&2
    exit 1
fi
cd build/data
exec ../app/quorvel "$@"
