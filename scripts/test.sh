#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what it needs, builds Quorvel and runs every check: the formatting and
# licence checks; the whole program with its tests; the Qt-free engine and toolkit
# built without Qt and tested under AddressSanitizer and UndefinedBehaviorSanitizer;
# the soak (ten thousand games clicked on the real table under the sanitizers); the
# fuzz targets of the readers of outside input; the desktop scenarios with the
# sanitized program; the Debian package; then the whole test suite under a virtual X
# server, which includes the desktop scenarios again with the program as shipped and
# the fairness battery. clang-tidy and cppcheck run beside all of these from the first
# build on. Ends with a table of each step's seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

# Each step's wall-clock seconds and the processor seconds of what it ran, printed at
# the end, also when a step fails, so that a slowdown shows where it comes from.
step_names=()
step_walls=()
step_cpus=()
step_name=""
started=$(date +%s)
times_file=$(mktemp)
# Processor seconds of "Nm.NNNs Nm.NNNs" (user, system), as `times` prints them.
seconds_of_times() {
    awk '{ s = 0
           for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] }
           printf "%d", s }'
}
# The children's user and system seconds so far, as `times` reports them, into cpu_now.
# `times` runs in this shell, not in a command substitution, whose own children it
# would count instead.
read_cpu() {
    times > "$times_file"
    cpu_now=$(sed -n 2p "$times_file" | seconds_of_times)
}
end_step() {
    if [ -n "$step_name" ]; then
        step_names+=("$step_name")
        step_walls+=($(($(date +%s) - step_wall)))
        read_cpu
        step_cpus+=($((cpu_now - step_cpu)))
    fi
    step_name=""
}
step() {
    end_step
    step_name=$1
    step_wall=$(date +%s)
    read_cpu
    step_cpu=$cpu_now
    echo "== $1"
}

# A step beside the others: it starts now, in a session of its own at the lowest
# priority, so that it takes only the processor time the steps in front leave idle
# (a test waiting for a window, a single-threaded run). It is not this shell's child,
# so its processor seconds are its own row and never a front step's. Its output is
# shown when it is waited for.
side_name=""
side_dir=""
side_cpu=0
side_step() {
    side_name=$1
    shift
    side_dir=$(mktemp -d)
    echo "== $side_name: started beside the next steps"
    (setsid bash -c '
        echo $$ > "$0/pid"
        # A session of its own is a scheduling group of its own where the kernel
        # groups by session (autogroup): that group is what must yield.
        echo 19 > /proc/self/autogroup 2> /dev/null || true
        started=$(date +%s)
        status=0
        nice -n 19 "$@" > "$0/log" 2>&1 || status=$?
        times > "$0/times"
        echo "$(($(date +%s) - started)) $status $(sed -n 2p "$0/times")" > "$0/result.new"
        mv "$0/result.new" "$0/result"' "$side_dir" "$@" &)
}
wait_side() {
    step "waiting for: $side_name"
    while [ ! -f "$side_dir/result" ]; do
        sleep 1
    done
    end_step
    local wall status user system
    read -r wall status user system < "$side_dir/result"
    echo "== $side_name (ran beside the steps above)"
    cat "$side_dir/log"
    step_names+=("$side_name (beside)")
    step_walls+=("$wall")
    step_cpus+=("$(echo "$user $system" | seconds_of_times)")
    side_cpu=$((side_cpu + ${step_cpus[-1]}))
    rm -rf "$side_dir"
    side_dir=""
    if [ "$status" != 0 ]; then
        echo "$side_name FAILED (exit $status)" >&2
        return "$status"
    fi
}
report() {
    local status=$?
    end_step
    # A side step still running when a front step failed goes with the command.
    if [ -n "$side_dir" ] && [ -f "$side_dir/pid" ] && [ ! -f "$side_dir/result" ]; then
        kill -- "-$(cat "$side_dir/pid")" 2> /dev/null || true
        echo "== $side_name: stopped, unfinished; its output so far:"
        cat "$side_dir/log" 2> /dev/null || true
    fi
    echo
    echo "== step times ($(nproc) cores; cpu: processor seconds of the step's programs)"
    printf '%-80s %6s %6s\n' step wall cpu
    local i
    for i in "${!step_names[@]}"; do
        printf '%-80s %6d %6d\n' "${step_names[$i]}" "${step_walls[$i]}" "${step_cpus[$i]}"
    done
    read_cpu
    printf '%-80s %6d %6d\n' total "$(($(date +%s) - started))" "$((cpu_now + side_cpu))"
    rm -f "$times_file"
    [ "$status" = 0 ] || echo "test command FAILED (exit $status) in the step above the total"
}
trap report EXIT

step "packages"
scripts/deps.sh test

step "formatting"
scripts/check-format.sh

step "licences (reuse lint)"
reuse lint

step "build: everything with its tests (build)"
# Each build folder is configured from its preset every time (CMakePresets.json), so
# no flag from an earlier run, or from the play command, is left behind.
cmake --preset test
cmake --build --preset test -j "$jobs"

# Static analysis reads the sources as the test tree compiles them, and runs beside
# everything after: two processors' worth for minutes, taken from the time the tests
# leave idle.
side_step "static analysis (clang-tidy, cppcheck)" scripts/static-analysis.sh build

step "build: Qt-free engine and toolkit without Qt, sanitized (build-asan, clang)"
cmake --preset asan > /dev/null
cmake --build --preset asan -j "$jobs"

step "engine and toolkit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs" --label-exclude fairness)

step "build: windows sanitized, and the fuzz targets (build-asan-qt, clang)"
cmake --preset asan-qt > /dev/null
# The build runs sanitized picture and sound generators, whose leaks are no concern.
ASAN_OPTIONS=detect_leaks=0 cmake --build --preset asan-qt -j "$jobs"

step "soak: ten thousand games by clicks on the table, sanitized; beside it, each fuzz target for 30 s"
# The soak is one thread: the fuzz targets take the other processors, one target each.
fuzz_log=$(mktemp)
tests/fuzz/run.sh --jobs "$((jobs > 1 ? jobs - 1 : 1))" build-asan-qt 30 > "$fuzz_log" 2>&1 &
fuzz_pid=$!
soak_status=0
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    QUORVEL_SOAK_GAMES=10000 build-asan-qt/tests/table/wholegame_tests || soak_status=$?
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
echo "== fuzz targets"
cat "$fuzz_log"
rm -f "$fuzz_log"
[ "$soak_status" = 0 ] || { echo "soak FAILED (exit $soak_status)" >&2; exit "$soak_status"; }
[ "$fuzz_status" = 0 ] || { echo "fuzz FAILED (exit $fuzz_status)" >&2; exit "$fuzz_status"; }

step "desktop scenarios with the sanitized program"
# The games, closes and dialogs a player meets on a desktop, with the sanitized build
# of the program standing in; the help's web engine is left out. Each scenario has a
# desktop of its own, so they run side by side as in the suite. Their times are not
# kept: ctest would order the suite below by them.
(cd build && QUORVEL_SCENARIO_PROGRAM="$root/build-asan-qt/app/quorvel" ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$root/tests/desktop/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs" -L desktop \
    -R '^(Motions|Closing|BackgroundPicture|Keys|AdviceOnTheTable)\.|^Desktop/' \
    && rm -f Testing/Temporary/CTestCostData.txt)

step "Debian package from this build, its contents and its validators"
# The same install rules a player's package is made from (scripts/package.sh makes
# it from a Release build); cpack reuses this build rather than making another.
(cd build && rm -f quorvel_*.deb && cpack -G DEB)
scripts/check-package.sh build/quorvel_*.deb

step "test suite, window tests offscreen and the rest under a virtual X server"
# The Qt-free tests (label qtfree) ran above under the sanitizers, on the same sources,
# all but the million-game check, which runs here with the fairness battery.
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure -j "$jobs" --label-exclude qtfree)

wait_side
