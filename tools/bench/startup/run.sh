#!/usr/bin/env bash
# Start-up benchmark: time from process start to the first frame on screen, and the
# resident memory a moment later, for the application and for a minimal Qt Quick
# window built in the same tree; prints the median of several runs and their ratio.
#
#   tools/bench/startup/run.sh [build folder] [runs]     (defaults: build, 5)
#
# Runs on the X display in DISPLAY, or starts its own Xvfb. Each run gets an empty
# temporary HOME, so the application starts as on a fresh account. The first frame is
# read from Qt's scene graph timing output (the first frame swapped after the scene was
# rendered), stamped with the time of day (UTC) and taken against the moment the
# process was launched (Qt's own "process" time starts at the first message printed).
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${2:-5}
app="$build/app/zuvuzizov"
minimal="$build/tools/bench/startup/zuvuzizov-bench-minimal-window"
for program in "$app" "$minimal"; do
    [ -x "$program" ] || { echo "missing $program: build first" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    exec 9>"$work/display"
    Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -auth /dev/null >/dev/null 2>&1 &
    xvfb_pid=$!
    exec 9>&-
    for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(tr -d '\n' <"$work/display")"
    for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
unset QT_QPA_PLATFORM QT_QUICK_BACKEND

# One run of $1: prints "<seconds to first frame> <resident KiB>".
measure() {
    local program=$1 log="$work/log" home="$work/home"
    rm -rf "$home" && mkdir -p "$home"
    local launched=${EPOCHREALTIME/,/.}
    TZ=UTC HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_RUNTIME_DIR="$work" \
        QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true;qt.scenegraph.time.renderer.debug=true" \
        QT_MESSAGE_PATTERN="%{time hh:mm:ss.zzz}|%{category}|%{message}" \
        "$program" >"$log" 2>&1 &
    local pid=$! frame=
    for _ in $(seq 1 300); do
        frame=$(awk -F'|' -v launched="$launched" '
            /time in renderer/ { rendered = 1 }
            rendered && /Frame rendered/ {
                split($1, t, ":"); at = t[1] * 3600 + t[2] * 60 + t[3]
                since = at - launched % 86400; if (since < -1) since += 86400
                print since; exit }' "$log")
        [ -n "$frame" ] && break
        sleep 0.05
    done
    # Memory once start-up has settled.
    sleep 1
    local rss
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$frame" ] || { echo "no frame from $program" >&2; tail -5 "$log" >&2; exit 1; }
    echo "$frame $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() {
    local name=$1 program=$2 results=()
    for _ in $(seq 1 "$runs"); do results+=("$(measure "$program")"); done
    local frame rss
    frame=$(printf '%s\n' "${results[@]}" | awk '{ print $1 }' | median)
    rss=$(printf '%s\n' "${results[@]}" | awk '{ print $2 }' | median)
    awk -v n="$name" -v f="$frame" -v r="$rss" -v runs="$runs" 'BEGIN {
        printf "%-16s first frame %6.0f ms   resident %6.1f MiB   (median of %d)\n", n, f * 1000, r / 1024, runs }'
    eval "${name//[^a-z]/_}_frame=$frame; ${name//[^a-z]/_}_rss=$rss"
}

report application "$app"
report minimal "$minimal"
awk -v af="$application_frame" -v mf="$minimal_frame" -v ar="$application_rss" -v mr="$minimal_rss" \
    'BEGIN { printf "ratio application/minimal: first frame %.2f, resident %.2f\n", af / mf, ar / mr }'
