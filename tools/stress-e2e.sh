#!/usr/bin/env bash
# Runs the end-to-end suite while a CPU burner keeps every core busy, as on a loaded CI
# machine, and prints for each round how many scenarios passed and how long it took.
#
#   tools/stress-e2e.sh [rounds] [build folder]     (defaults: 3, build)
#
# Exits 0 only when every scenario passed in every round. The CTest output of a round
# with a failure is kept in the build folder as stress-e2e-round-<n>.log.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-3}
build=$(cd "${2:-$top/build}" && pwd)
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [rounds] [build folder]" >&2; exit 2; }
[ -x "$build/app/zuvuzizov" ] || { echo "missing $build/app/zuvuzizov: build first" >&2; exit 2; }

cores=$(nproc)
burners=()
stop_burners() {
    local pid
    for pid in "${burners[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${burners[@]}"; do wait "$pid" 2>/dev/null || true; done
    burners=()
}
trap stop_burners EXIT
for _ in $(seq 1 "$cores"); do
    bash -c 'while :; do :; done' &
    burners+=("$!")
done
echo "stress-e2e: $cores CPU burners running, $rounds rounds of the end-to-end suite"

failed_rounds=0
summary=()
for round in $(seq 1 "$rounds"); do
    log="$build/stress-e2e-round-$round.log"
    start=$(date +%s)
    status=0
    (cd "$build" && unset DISPLAY && ctest -R '^e2e-' --output-on-failure) >"$log" 2>&1 || status=$?
    seconds=$(($(date +%s) - start))
    line=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log" || echo "no summary from ctest")
    summary+=("round $round: $line ($seconds s)")
    echo "${summary[-1]}"
    if [ "$status" -ne 0 ]; then
        failed_rounds=$((failed_rounds + 1))
        grep -E '^\s+[0-9]+ - e2e-' "$log" || true
        echo "--- round $round's log: $log ---"
    else
        rm -f "$log"
    fi
done
stop_burners

echo "stress-e2e: $((rounds - failed_rounds)) of $rounds rounds without a failure"
[ "$failed_rounds" -eq 0 ]
