#!/usr/bin/env bash
# Builds Quorvel and starts it in its game folder, where its sounds, help pages and
# sample background pictures lie.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh play
if [ ! -f build/build.ninja ]; then
    # Playing needs neither the tests nor the benchmarks (nor their packages).
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF
fi
cmake --build build -j "$(nproc)" --target quorvel quorvel_sounds quorvel_backgrounds
cd build/data
exec ../app/quorvel "$@"
