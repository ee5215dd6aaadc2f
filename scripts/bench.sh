#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvel in Release and prints its performance figures, each beside the
# reference measured in the same run.
#   bench.sh             engine, analyser, table window, start-up, memory (minutes),
#                        then each fuzz target for ten minutes, with its executions
#                        per second and the coverage it reached
#   bench.sh --fairness  also a billion-game outcome battery and the full dieharder
#                        battery on the generator (a couple of hours)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
fairness=0
[ "${1:-}" = "--fairness" ] && fairness=1

scripts/deps.sh test
# The preset gives every option, so a folder configured otherwise before is set right.
cmake --preset release > /dev/null
cmake --build --preset release -j "$(nproc)"
cd build-release

echo "== hand evaluation over all 2,598,960 hands, and the generator"
bench/evaluation_bench --benchmark_min_time=1

echo
echo "== strategy analyser (targets: 32 holds < 5 us, tables + full game < 1 s, tables <= 16 MB)"
bench/analyzer_bench

echo
echo "== start-up: the program as shipped beside a bare Qt Widgets window with a menu bar"
xvfb-run -a -s "-screen 0 1024x768x24" bench/startup_bench 9

echo
echo "== the first sound: from the first play request to the sound playing"
xvfb-run -a -s "-screen 0 1024x768x24" bench/sound_bench

echo
echo "== table window: motions paced and unpaced, beside a minimal Qt window (X, 1024 x 768)"
xvfb-run -a -s "-screen 0 1024x768x24" bench/table_bench

echo
echo "== the same on a 3840 x 2160 screen: a motion lasts as long, whatever it costs to paint"
xvfb-run -a -s "-screen 0 3840x2160x24" bench/table_bench

echo
echo "== the same on Wayland (Weston's headless compositor, 1024 x 768)"
wayland_runtime=$(mktemp -d)
chmod 700 "$wayland_runtime"
env -u DISPLAY XDG_RUNTIME_DIR="$wayland_runtime" weston --backend=headless-backend.so \
    --width=1024 --height=768 --socket=quorvel-bench --idle-time=0 > "$wayland_runtime/log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$wayland_runtime/quorvel-bench" ] && break
    sleep 0.1
done
env -u DISPLAY XDG_RUNTIME_DIR="$wayland_runtime" WAYLAND_DISPLAY=quorvel-bench \
    QT_QPA_PLATFORM=wayland bench/table_bench
kill "$weston_pid"
wait "$weston_pid" 2> /dev/null || true
rm -rf "$wayland_runtime"

echo
echo "== advice before the draw: from the deal's end to the advice on the line (target < 20 ms)"
xvfb-run -a -s "-screen 0 1024x768x24" bench/advice_bench

echo
echo "== saving a game's statistics and high scores, on the home's disk and a RAM disk"
bench/save_bench

echo
echo "== the review of mistakes with 500 kept: opening it, and a row's 32 holds (targets 100 ms, 20 ms)"
xvfb-run -a -s "-screen 0 1024x768x24" bench/review_bench

for extra in bench/shell_bench bench/picture_bench; do
    if [ -x "$extra" ]; then
        echo
        echo "== $(basename "$extra")"
        xvfb-run -a -s "-screen 0 1024x768x24" "$extra"
    fi
done

echo
echo "== memory after 100 and after 10,000 games"
bench/soak_bench

echo
echo "== fuzz targets: each reader of outside input for ten minutes, under the sanitizers"
cd "$root"
cmake --preset asan-qt > /dev/null
# The build runs sanitized picture and sound generators, whose leaks are no concern.
ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan-qt --target quorvel_fuzz -j "$(nproc)"
# Both processors, a target on each: the figures are per target, and the runs take half
# as long as one after another.
tests/fuzz/run.sh --jobs "$(nproc)" build-asan-qt 600
cd build-release

if [ "$fairness" = 1 ]; then
    echo
    echo "== outcome battery over a billion games"
    tools/quorvel-fairness --games 1000000000 --threads "$(nproc)"
    echo
    echo "== dieharder, full battery"
    ../scripts/dieharder.sh full tools/quorvel-rngstream
fi
