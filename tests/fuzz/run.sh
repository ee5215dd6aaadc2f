#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz targets a build folder lists (tests/fuzz/CMakeLists.txt), each from its
# committed seeds, and prints per target its executions per second and the coverage
# reached. Any finding fails; its input and the fuzzer's report are kept in
# BUILD_DIR/fuzz/NAME/, to be added to the seeds once the reader is fixed.
#   run.sh [--jobs N] BUILD_DIR SECONDS [NAME...]   N targets at a time (default 1)
set -euo pipefail
jobs=1
if [ "${1:-}" = --jobs ]; then
    jobs=$2
    shift 2
fi
build=$(realpath "${1:?usage: run.sh [--jobs N] BUILD_DIR SECONDS [NAME...]}")
seconds=${2:?usage: run.sh [--jobs N] BUILD_DIR SECONDS [NAME...]}
shift 2
list="$build/tests/fuzz/targets.txt"
[ -f "$list" ] || { echo "fuzz: no $list; configure with QUORVEL_BUILD_FUZZ=ON" >&2; exit 2; }

names=()
declare -A executable corpus
while IFS=$'\t' read -r name exe seeds; do
    [ -n "$name" ] || continue
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF "$name"; then
        continue
    fi
    names+=("$name")
    executable[$name]=$exe
    corpus[$name]=$seeds
done < "$list"
[ ${#names[@]} -gt 0 ] || { echo "fuzz: no target to run" >&2; exit 2; }

run_one() {
    local name=$1 work="$build/fuzz/$1"
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/findings"
    # New inputs go to the first folder, in the build; the seeds are only read.
    # Leaks count as findings; an input may take ten seconds before it is a hang.
    local status=0
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "${executable[$name]}" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/findings/" "$work/corpus" "${corpus[$name]}" \
        > "$work/log" 2>&1 || status=$?
    echo "$status" > "$work/status"
}

summary() {
    local name=$1 work="$build/fuzz/$1" log="$build/fuzz/$1/log"
    local edges runs rate cov features
    edges=$(sed -n 's/^INFO: Loaded [0-9]* modules *(\([0-9]*\) inline 8-bit counters).*/\1/p' "$log" | head -1)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    features=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    local percent="?"
    [ -n "$edges" ] && [ -n "$cov" ] && [ "$edges" -gt 0 ] && percent=$((100 * cov / edges))
    local found="none"
    if [ "$(cat "$work/status")" != 0 ]; then
        found=$(ls "$work/findings" 2>/dev/null | head -1)
        found=${found:-"exit $(cat "$work/status")"}
    fi
    printf '%-22s %8s %12s %9s %16s %9s  %s\n' "$name" "${seconds}s" "${runs:-?}" "${rate:-?}" \
        "${cov:-?} of ${edges:-?} ($percent%)" "${features:-?}" "$found"
}

echo "fuzzing ${#names[@]} targets for $seconds s each, $jobs at a time"
running=0
for name in "${names[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    run_one "$name" &
    running=$((running + 1))
done
wait

failed=0
printf '%-22s %8s %12s %9s %16s %9s  %s\n' target time runs "exec/s" "edges covered" features finding
for name in "${names[@]}"; do
    summary "$name"
    [ "$(cat "$build/fuzz/$name/status")" = 0 ] || failed=1
done
if [ "$failed" = 1 ]; then
    for name in "${names[@]}"; do
        if [ "$(cat "$build/fuzz/$name/status")" != 0 ]; then
            echo
            echo "== $name: the fuzzer's report ($build/fuzz/$name/log)"
            grep -v -E '^#[0-9]+' "$build/fuzz/$name/log" | tail -60
        fi
    done
    exit 1
fi
