#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs dieharder on the machine's generator, reseeded the way a game reseeds it.
#   dieharder.sh quick RNGSTREAM   a two-minute subset, repeatable: a fixed seed and a
#                                  clock that never moves (the test suite)
#   dieharder.sh full RNGSTREAM    the whole battery (about 50 minutes)
# Weak results are retested with more samples (-Y 1); a test's verdict is that of its last,
# largest retest. Any FAILED or unresolved WEAK fails.
set -euo pipefail
mode=${1:-quick}
stream=${2:-build/tools/quorvel-rngstream}
command -v dieharder >/dev/null || { echo "dieharder is not installed" >&2; exit 2; }
[ -x "$stream" ] || { echo "no generator stream at $stream" >&2; exit 2; }

case "$mode" in
    quick) tests=(0 1 2 3 8 10 13 15 100 101 205); seed=(--seed 20261213 --fixed-clock) ;;
    full) tests=(all); seed=() ;;
    *) echo "usage: $0 quick|full [rngstream]" >&2; exit 2 ;;
esac

report=$(mktemp)
trap 'rm -f "$report"' EXIT
for test in "${tests[@]}"; do
    if [ "$test" = all ]; then
        "$stream" --game "${seed[@]}" | dieharder -g 200 -a -k 2 -Y 1 | tee -a "$report"
    else
        "$stream" --game "${seed[@]}" | dieharder -g 200 -d "$test" -k 2 -Y 1 | tee -a "$report"
    fi
done

# Result lines read "name|ntup|tsamples|psamples|p-value|assessment"; a retest repeats a
# test's lines with more psamples, so only the lines with its most psamples count.
read -r passed weak failed < <(awk -F'|' '
    NF == 6 && $6 ~ /PASSED|WEAK|FAILED/ {
        key = $1 "|" $2; samples = $4 + 0
        if (samples > most[key]) { most[key] = samples; verdicts[key] = "" }
        if (samples == most[key]) { verdicts[key] = verdicts[key] " " $6 }
    }
    END {
        for (key in verdicts) {
            n = split(verdicts[key], list, " ")
            for (i = 1; i <= n; i++) count[list[i]]++
        }
        printf "%d %d %d\n", count["PASSED"], count["WEAK"], count["FAILED"]
    }' "$report")
echo "dieharder ($mode): $passed passed, $weak weak, $failed failed"
[ "$weak" -eq 0 ] && [ "$failed" -eq 0 ]
