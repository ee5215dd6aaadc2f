#!/usr/bin/env bash
# Builds Quorvel and runs every check: the test suite (windows under a virtual X
# server), the formatting check, and the engine tests under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

scripts/deps.sh test

echo "== build"
# Always with tests and benchmarks, also where the play command configured build/.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVEL_BUILD_TESTS=ON -DQUORVEL_BUILD_BENCH=ON
cmake --build build -j "$jobs"

echo "== formatting"
scripts/check-format.sh

echo "== engine tests under AddressSanitizer and UndefinedBehaviorSanitizer"
if [ ! -f build-asan/build.ninja ]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_WITH_QT=OFF \
        -DQUORVEL_BUILD_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
fi
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs" --label-exclude fairness)

echo "== soak: ten thousand games by clicks on the table, under AddressSanitizer and LeakSanitizer"
cmake -S . -B build-asan-qt -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    > /dev/null
ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan-qt -j "$jobs" --target table_tests
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    QUORVEL_SOAK_GAMES=10000 build-asan-qt/tests/table/table_tests --gtest_filter='WholeGame.*'

echo "== static analysis"
scripts/static-analysis.sh build

echo "== test suite"
cd "$root/build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs"
