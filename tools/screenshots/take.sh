#!/usr/bin/env bash
# Screenshots of the real application for the manual (docs/screenshots/), taken under a
# private Xvfb with the end-to-end helpers, on an empty home folder.
#
#   tools/screenshots/take.sh [BUILD_DIR]           take them and write docs/screenshots/
#   tools/screenshots/take.sh --check [BUILD_DIR]   take them into a scratch folder and
#                                                   say which committed ones differ; exit 1
#                                                   when any could not be taken or differs
# Needs the application and tests/e2e's closewindow built in BUILD_DIR (default build/).
repo=$(cd "$(dirname "$0")/../.." && pwd)
mode=write
if [ "${1:-}" = --check ]; then
    mode=check
    shift
fi
build=$(cd "${1:-$repo/build}" && pwd)
target=$repo/docs/screenshots
set -- "$build/app/zuvuzizov" "$build/tests/e2e/closewindow"
[ -x "$1" ] && [ -x "$2" ] || { echo "build the application and closewindow in $build first" >&2; exit 2; }
source "$repo/tests/e2e/lib.sh"

# A fixed home folder, so the folders the screens show are the same on every run.
export HOME=${TMPDIR:-/tmp}/zuvuzizov-screenshots/researcher
rm -rf "$HOME"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME"
E2E_DATA_FOLDER="$HOME/Documents/Zuvuzizov"

shots=$E2E_ROOT/shots
mkdir -p "$shots"
shot() {
    sleep "${2:-1}"
    import -window "$window" "$shots/$1.png"
    echo "   $1.png"
}

# Games stay in the window, so every picture has the window's size.
mkdir -p "$XDG_CONFIG_HOME/Vuzizudiv"
printf '[General]\nfullscreenGames=false\n' >"$XDG_CONFIG_HOME/Vuzizudiv/Zuvuzizov.conf"
trap 'rm -rf "$(dirname "$HOME")"; e2e_cleanup' EXIT

e2e_start_xvfb
e2e_start_app
window=$(e2e_wait_window)
sleep 1.5
shot start 0

# A participant: Add opens the editor on the new row.
click_at 219 23
wait_log "addUser true"
shot participant-editor
click_at 28 22
sleep 0.5
click_at 120 70
wait_log "Activating session for user:"
shot game-list

# The screens of the status bar: Process Data, Settings, Help; each left by the tool
# bar's left button.
for screen in "process 48 686" "settings 948 686" "help 998 686"; do
    set -- $screen
    click_at "$2" "$3"
    shot "$1" 1.5
    click_at 40 23
    sleep 1.5
done
e2e_close_app "$window"

# The starting card of each game, each in a fresh start of the program (the cards differ,
# closing the window is the one way out they share).
for game in "cpt 380 80" "stroop 380 190" "gonogo 380 290" "boxes 380 390" \
            "monkeytowers 380 490" "londontowers 380 590"; do
    set -- $game
    e2e_start_app
    window=$(e2e_wait_window)
    sleep 1.5
    click_at 120 70
    wait_log "Activating session for user:"
    sleep 0.5
    click_at "$2" "$3"
    wait_log "initScreen(games/$1.qml)"
    shot "game-$1" 2
    e2e_close_app "$window"
done

if [ "$mode" = write ]; then
    mkdir -p "$target"
    cp "$shots"/*.png "$target/"
    echo "wrote $(ls "$shots" | wc -l) screenshots to docs/screenshots/"
    exit 0
fi
status=0
for file in "$shots"/*.png; do
    name=$(basename "$file")
    if [ ! -f "$target/$name" ]; then
        echo "$name: not committed"
        status=1
        continue
    fi
    differing=$(compare -metric AE -fuzz 3% "$target/$name" "$file" null: 2>&1 || true)
    if [ "${differing%%.*}" = 0 ]; then
        echo "$name: current"
    else
        echo "$name: differs ($differing pixels)"
        status=1
    fi
done
exit $status
