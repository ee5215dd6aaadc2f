#!/usr/bin/env bash
# Runs dieharder on the machine's generator, reseeded the way a game reseeds it.
#   dieharder.sh quick RNGSTREAM   a two-minute subset with a fixed seed (the test suite)
#   dieharder.sh full RNGSTREAM    the whole battery (about 50 minutes)
# Weak results are retested with more samples (-Y 1); any FAILED or unresolved WEAK fails.
set -euo pipefail
mode=${1:-quick}
stream=${2:-build/tools/quorvel-rngstream}
command -v dieharder >/dev/null || { echo "dieharder is not installed" >&2; exit 2; }
[ -x "$stream" ] || { echo "no generator stream at $stream" >&2; exit 2; }

case "$mode" in
    quick) tests=(0 1 2 3 8 10 13 15 100 101 205); seed=(--seed 20261213) ;;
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

passed=$(grep -c 'PASSED' "$report" || true)
weak=$(grep -c 'WEAK' "$report" || true)
failed=$(grep -c 'FAILED' "$report" || true)
echo "dieharder ($mode): $passed passed, $weak weak, $failed failed"
[ "$weak" -eq 0 ] && [ "$failed" -eq 0 ]
