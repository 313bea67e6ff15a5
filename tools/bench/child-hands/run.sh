#!/usr/bin/env bash
# A child's hands on a game, longer and over several seeds than the end-to-end test that
# plays it: prints one line per seed (taps, keys, skips, stops, games left, and how long
# the researcher's deliberate stop took afterwards).
#
#   tools/bench/child-hands/run.sh APP CLOSEWINDOW [SECONDS] [SEEDS...]
#
# APP and CLOSEWINDOW as the end-to-end tests take them (build/app/zuvuzizov and
# build/tests/e2e/closewindow); SECONDS defaults to 60, SEEDS to 1 2 3.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
app=$1
closewindow=$2
seconds=${3:-60}
shift $(($# < 3 ? $# : 3))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
failed=0
for seed in "${seeds[@]}"; do
    CHILD_HANDS_SECONDS=$seconds CHILD_HANDS_SEED=$seed \
        bash "$here/../../../tests/e2e/child-hands.sh" "$app" "$closewindow" 2>&1 |
        grep -E "^child's hands|^FAIL" || failed=1
done
exit $failed
