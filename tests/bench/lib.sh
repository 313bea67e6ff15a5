# Shared steps of the benchmark smoke tests: run a benchmark with its output kept, then
# check that the output holds every line it must.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

BENCH_ROOT=$(mktemp -d)
trap 'rm -rf "$BENCH_ROOT"' EXIT
BENCH_OUT="$BENCH_ROOT/out"

bench_fail() {
    echo "FAIL: $*" >&2
    echo "--- benchmark output ---" >&2
    cat "$BENCH_OUT" >&2 || true
    exit 1
}

# Runs the command with a throw-away HOME; fails when it exits with an error.
bench_run() {
    local status=0
    mkdir -p "$BENCH_ROOT/home"
    HOME="$BENCH_ROOT/home" XDG_CONFIG_HOME="$BENCH_ROOT/home/.config" \
        XDG_DATA_HOME="$BENCH_ROOT/home/.local/share" XDG_CACHE_HOME="$BENCH_ROOT/home/.cache" \
        "$@" >"$BENCH_OUT" 2>"$BENCH_ROOT/err" || status=$?
    [ "$status" -eq 0 ] || { cat "$BENCH_ROOT/err" >&2; bench_fail "$1 exited with $status"; }
}

# Fails unless the lines of the output between the first line matching $1 and the next
# line matching $2 (or the end) hold a line matching each further pattern, with a
# number in it.
bench_expect_in_section() {
    local from=$1 to=$2 pattern section
    shift 2
    section=$(awk -v from="$from" -v to="$to" '
        !inside && $0 ~ from { inside = 1; print; next }
        inside && to != "" && $0 ~ to { exit }
        inside { print }' "$BENCH_OUT")
    [ -n "$section" ] || bench_fail "no \"$from\" in the output"
    for pattern in "$@"; do
        grep -E -- "$pattern" <<<"$section" | grep -qE '[0-9]' ||
            bench_fail "no figure \"$pattern\" after \"$from\""
    done
    if grep -qiE '(^|[^a-z])-?(nan|inf)([^a-z]|$)' <<<"$section"; then
        bench_fail "a figure that is not a number after \"$from\""
    fi
}

# Starts an Xvfb display of its own (the number it picks itself) and exports DISPLAY
# once the server answers clients; it is stopped when the script exits.
BENCH_XVFB_PID=
bench_start_xvfb() {
    local status=0
    start_private_xvfb "$BENCH_ROOT" || status=$?
    BENCH_XVFB_PID=$XVFB_PID
    trap 'kill "$BENCH_XVFB_PID" 2>/dev/null || true; wait "$BENCH_XVFB_PID" 2>/dev/null || true; rm -rf "$BENCH_ROOT"' EXIT
    [ "$status" -eq 0 ] || bench_fail "no display"
}
