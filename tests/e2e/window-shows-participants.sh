#!/usr/bin/env bash
# The real window opens at its designed size with the participant pane and the status
# bar drawn, a participant can be added (the editor opens), and nothing the window
# shows prints a QML warning.
source "$(dirname "$0")/lib.sh"

# Distinct colours in a region "WxH+X+Y" of a picture: 1 for a blank area.
colours_in() {
    convert "$1" -crop "$2" +repage -format '%k' info:
}

# True once the picture $1 shows every part of the window drawn.
drawn() {
    [ "$(colours_in "$1" 250x662+0+0)" -gt 20 ] && [ "$(colours_in "$1" 1024x48+0+662)" -gt 20 ] &&
        [ "$(colours_in "$1" 774x662+250+0)" -gt 20 ]
}

# Takes pictures of the window into $1 until the test $2 (given the picture) is true.
shoot_until() {
    for _ in $(seq 1 120); do
        import -window "$window" "$1"
        "$2" "$1" && return 0
        sleep 0.5
    done
    return 1
}

e2e_start_xvfb
e2e_start_app
window=$(e2e_wait_window)

[ "$(xdotool getwindowname "$window")" = "Zuvuzizov" ] || e2e_fail "the window title is not Zuvuzizov"
geometry=$(xdotool getwindowgeometry --shell "$window")
width=$(echo "$geometry" | sed -n 's/^WIDTH=//p')
height=$(echo "$geometry" | sed -n 's/^HEIGHT=//p')
[ "$width" = 1024 ] && [ "$height" = 710 ] || e2e_fail "the window is ${width}x${height}, not 1024x710"

shot="$E2E_ROOT/start.png"
# The first frames may take a while on a loaded machine.
shoot_until "$shot" drawn || true
[ -n "${E2E_SHOTS:-}" ] && cp "$shot" "$E2E_SHOTS/window-start.png"
pane=$(colours_in "$shot" 250x662+0+0)
status=$(colours_in "$shot" 1024x48+0+662)
right=$(colours_in "$shot" 774x662+250+0)
[ "$pane" -gt 20 ] || e2e_fail "the participant pane looks blank ($pane colours)"
[ "$status" -gt 20 ] || e2e_fail "the status bar looks blank ($status colours)"
[ "$right" -gt 20 ] || e2e_fail "the welcome picture looks blank ($right colours)"
grep -q "Platform " "$E2E_LOG" || e2e_fail "the main scene did not complete"

# Add: the new participant opens in the editor on the right.
click_at 219 23
wait_log "addUser true"
added="$E2E_ROOT/added.png"
changed_from_start() {
    local pixels
    pixels=$(compare -metric AE "$shot" "$1" null: 2>&1 || true)
    [ "${pixels%%.*}" -gt 10000 ]
}
shoot_until "$added" changed_from_start || true
[ -n "${E2E_SHOTS:-}" ] && cp "$added" "$E2E_SHOTS/window-added.png"
changed=$(compare -metric AE "$shot" "$added" null: 2>&1 || true)
[ "${changed%%.*}" -gt 10000 ] || e2e_fail "the window hardly changed after Add ($changed pixels)"

e2e_close_app "$window"
grep -q "ShellInterface::stopSession()" "$E2E_LOG" || e2e_fail "closing the window did not end the session"
if grep -v PulseAudioService "$E2E_LOG" | grep -E 'qrc:/qml/[^ ]*\.(qml|js):[0-9-]+' >&2; then
    e2e_fail "QML warnings were printed"
fi
echo "PASS"
