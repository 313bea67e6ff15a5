#!/usr/bin/env bash
# Screenshots of the real application for the manual (docs/screenshots/), taken under a
# private Xvfb with the end-to-end helpers, on an empty home folder. The games are played
# for real, so the Process Data pictures and the report page show the data they wrote.
#
#   tools/screenshots/take.sh [BUILD_DIR]           take them and write docs/screenshots/
#   tools/screenshots/take.sh --check [BUILD_DIR]   take them into a scratch folder and
#                                                   say which committed ones differ; exit 1
#                                                   when any could not be taken or differs
# Needs the application, the command-line processor and tests/e2e's closewindow built in
# BUILD_DIR (default build/), ImageMagick, xdotool and pdftoppm. With PulseAudio installed,
# a private server with a silent sink stands in for a sound card, so that the games find
# sound output as on a researcher's computer; without it, Farm Animals shows its red
# no-sound warning.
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

# A short home folder, the same on every run, so that the folder fields show it whole.
home=/tmp/researcher
if [ -e "$home" ] && [ ! -e "$home/.zuvuzizov-screenshots" ]; then
    echo "$home exists and was not made by this script; move it away first" >&2
    exit 2
fi
rm -rf "$home"
export HOME=$home
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME"
touch "$HOME/.zuvuzizov-screenshots"
E2E_DATA_FOLDER="$HOME/Documents/Zuvuzizov"

shots=$E2E_ROOT/shots
mkdir -p "$shots"
# shot NAME [SECONDS]: the window after a pause; now NAME: the window at once, for a
# moment of a game. Without a window manager a game's full screen keeps the window's size.
shot() {
    sleep "${2:-1}"
    now "$1"
}
now() {
    import -window "$window" "$shots/$1.png"
    echo "   $1.png"
}

pulse_pid=
stop_pulse() {
    if [ -n "$pulse_pid" ]; then kill "$pulse_pid" 2>/dev/null || true; fi
}
trap 'stop_pulse; rm -rf "$home"; e2e_cleanup' EXIT
if command -v pulseaudio >/dev/null; then
    # In the private runtime folder lib.sh made, so no other program hears of it.
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        --load=module-native-protocol-unix --load="module-null-sink sink_name=silent" \
        >"$E2E_ROOT/pulse.log" 2>&1 &
    pulse_pid=$!
    for _ in $(seq 1 50); do
        [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/pulse/native" ] || e2e_fail "the private sound server did not start"
else
    echo "no pulseaudio: Farm Animals will show its no-sound warning" >&2
fi

e2e_start_xvfb

# Starts the program and selects the first participant (a new session each time).
start_and_select() {
    e2e_start_app
    window=$(e2e_wait_window)
    sleep 1
    click_until 120 70 "Activating session for user:"
    sleep 0.5
}

# Opens game $1 from row y $2 and waits for its starting card.
open_game() {
    click_at 600 "$2"
    wait_log "initScreen(games/$1.qml)"
    wait_log "GameScreen: $1 in front"
    read -r width height < <(window_size)
}

# Stops the running game with the double tap and closes the program.
stop_game_and_close() {
    double_tap_until $((width - 25)) $((height - 25)) "ShellInterface::interruptGame()"
    sleep 1
    e2e_close_app "$window"
}

# A drag that stops halfway for a picture of the piece in the child's hand.
drag_with_shot() {
    local x1=$1 y1=$2 x2=$3 y2=$4 name=$5 i
    xdotool mousemove --window "$window" "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5; do
        sleep 0.05
        xdotool mousemove --window "$window" $((x1 + (x2 - x1) * i / 10)) $((y1 + (y2 - y1) * i / 10))
    done
    sleep 0.5
    now "$name"
    for i in 6 7 8 9 10; do
        sleep 0.05
        xdotool mousemove --window "$window" $((x1 + (x2 - x1) * i / 10)) $((y1 + (y2 - y1) * i / 10))
    done
    sleep 0.1
    xdotool mouseup 1
}

# The main window, a participant, the game list, and the screens of the status bar.
e2e_start_app
window=$(e2e_wait_window)
# The first frame of the welcome pane can take a while on a busy machine.
shot start 3
click_at 219 23
wait_log "addUser true"
shot participant-editor
click_at 28 22
wait_log "ParticipantList: edit mode false"
click_until 120 70 "Activating session for user:"
shot game-list
for screen in "settings 948 686" "help 998 686"; do
    set -- $screen
    click_at "$2" "$3"
    shot "$1" 1.5
    click_at 40 23
    sleep 1.5
done
# Response-time calibration, from the game list's tool bar.
click_at 935 23
wait_log "initScreen(games/calibrate.qml)"
shot calibrate 1.5
# Only the screen's content: the window around it is white.
mogrify -trim +repage -bordercolor white -border 24 "$shots/calibrate.png"
e2e_close_app "$window"

# Farm Animals: the starting card (sound found), an animal on screen, the stop corner.
start_and_select
open_game cpt 95
shot game-cpt 2.5
click_at $((width / 2 + 247)) $((height / 2 - 145))
wait_log "Starting game"
read -r width height < <(window_size)
wait_log "FullScreenDialog shown: "
click_until $((width / 2)) $((height / 2)) "Present Stimulus" 3
click_at $((width / 2)) $((height / 2))
wait_log "Present Stimulus" 3
sleep 0.4
now play-cpt
# The corner brightens under the pointer and shows its hint.
xdotool mousemove --window "$window" $((width - 20)) $((height - 20))
sleep 1
xdotool mousemove --window "$window" $((width - 25)) $((height - 25))
sleep 0.6
import -window "$window" -crop 640x400+$((width - 640))+$((height - 400)) +repage "$shots/stop-corner.png"
echo "   stop-corner.png"
wait_log "Present Stimulus" 12
stop_game_and_close

# Boys and Girls: the whole normal section, answered with a few mistakes.
start_and_select
open_game stroop 195
shot game-stroop 2
click_at $((width / 2 - 287)) $((height / 2 + 152))
wait_log "Starting game"
read -r width height < <(window_size)
wait_log "FullScreenDialog shown: <center>Say <b>GIRL</b>"
click_until $((width / 2)) $((height / 2)) "OKGO!" 1
sequence=(1 1 0 0 0 1 0 1 1 0 1 0 1 0 1 0 0 1 0 1)
for item in $(seq 0 19); do
    wait_log "Present Stimulus" $((item + 1))
    sleep 0.6
    [ "$item" -eq 2 ] && now play-stroop
    right=g
    [ "${sequence[$item]}" -eq 1 ] && right=b
    if [ "$item" -eq 5 ] || [ "$item" -eq 13 ]; then
        [ "$right" = b ] && right=g || right=b
    fi
    xdotool key "$right"
done
wait_log "FullScreenDialog shown: All done!"
sleep 1
e2e_close_app "$window"

# Go or No Go: a picture in a corner, a few touched.
start_and_select
open_game gonogo 295
shot game-gonogo 2
click_at $((width / 2 - 168)) $((height / 2 + 136))
wait_log "Starting game"
read -r width height < <(window_size)
wait_log "FullScreenDialog shown: <center>Touch the DOG"
click_until $((width / 2)) $((height / 2)) "OKGO!" 1
wait_log "Present Stimulus" 2
sleep 0.4
now play-gonogo
wait_log "Present Stimulus" 10
stop_game_and_close

# Jack in the Box: the first task played through; the picture shows its second trial.
start_and_select
open_game boxes 395
shot game-boxes 2
click_at $((width / 2 - 162)) $((height / 2 + 192))
wait_log "Starting game"
wait_log "SetCurrentTaskIndex old -1 new 0"
read -r width height < <(window_size)
open_box() {
    local x y
    case "$1" in
        2) x=25 y=185 ;;
        3) x=390 y=360 ;;
    esac
    click_until $((width / 2 - 400 + 5 + x + 49)) $((height / 2 - 300 + 5 + y + 68)) \
        "BoxesTrial::addMove $1 $2" 2
}
wait_log "FullScreenDialog shown: Find Jack"
click_until $((width / 2)) $((height / 2)) "BoxesTrial::startTrialTimer"
open_box 3 true
wait_log "BoxesTrial::startTrialTimer" 2
sleep 1
now play-boxes
open_box 2 true
wait_log "FullScreenDialog shown: Congratulations!"
stop_game_and_close

# Monkey Towers: the first puzzle, the small monkey on its way to the banana tree.
start_and_select
open_game monkeytowers 495
shot game-monkeytowers 2
click_at $((width / 2 + 229)) $((height / 2 - 68))
wait_log "Starting game"
wait_log "ImageDialog shown: Do this in"
read -r width height < <(window_size)
tree_width=182 tree_height=622
game_width=$((width - 10))
gap=$((game_width / 2 - 3 * tree_width / 2 - 60))
[ "$gap" -le 300 ] || gap=300
tree2_left=$((5 + game_width / 2 - tree_width / 2))
tree1_left=$((tree2_left - gap - tree_width))
tree3_left=$((tree2_left + tree_width + gap))
tree_top=$((height - 5 - tree_height))
click_at $((width / 2)) $((height / 2))
wait_log "ImageDialog hidden: Do this in"
drag_with_shot $((tree1_left + tree_width / 2)) $((tree_top + 560 - 124 + 62)) \
    $((tree3_left + tree_width / 2)) $((tree_top + tree_height / 2)) play-monkeytowers
wait_log "ImageDialog shown: Good Job!"
stop_game_and_close

# Sleepy Squirrels: the first puzzle, the red squirrel on its way to the tallest tree.
start_and_select
open_game londontowers 595
shot game-londontowers 2
click_at $((width / 2 + 241)) $((height / 2 - 72))
wait_log "Starting game"
wait_log "ImageDialog shown: Do this in"
read -r width height < <(window_size)
click_at $((width / 2)) $((height / 2))
wait_log "ImageDialog hidden: Do this in"
read -r x1 y1 x2 y2 < <(awk -v W="$width" -v H="$height" 'BEGIN {
    w = W - 10; h = H - 10
    t3h = 0.95 * 0.7 * h
    narrow = (w / 2 - 20 - 60) / (1 / 1.572 + 0.75 / 1.321 / 2); if (narrow < t3h) t3h = narrow
    t3w = t3h / 1.572
    t2w = 0.75 * t3h / 1.321
    t1h = 0.54 * t3h; t1w = t1h / 1.083
    gap = 300; if (w / 2 - t2w / 2 - t3w - 60 < gap) gap = w / 2 - t2w / 2 - t3w - 60
    t1mid = w / 2 - t2w / 2 - gap - t1w / 2
    t3mid = w / 2 + t2w / 2 + gap + t3w / 2
    sh = int(0.66 * t3h / 3 + 0.5); sw = int(237 * sh / 200 + 0.5)
    printf "%d %d %d %d\n", 5 + t1mid - 0.3 * sw, 5 + h - sh / 2, 5 + t3mid, 5 + h - t3h / 2
}')
drag_with_shot "$x1" "$y1" "$x2" "$y2" play-londontowers
wait_log "ImageDialog shown: Good Job!"
stop_game_and_close

# The notice of a data file that cannot be made: the new session's folder is replaced by
# a file of the same name before Start.
start_and_select
session=$(find "$E2E_DATA_FOLDER" -mindepth 1 -maxdepth 1 -type d -newer "$HOME/.zuvuzizov-screenshots" \
    -printf '%T@ %p\n' | sort -n | tail -n 1 | cut -d' ' -f2-)
[ -d "$session" ] || e2e_fail "no session folder"
# The session keeps its settings record there from its start; nothing else is there yet.
rm -f "$session/session settings.json"
rmdir "$session" 2>/dev/null || e2e_fail "the new session folder is not empty: $session"
touch "$session"
open_game cpt 95
sleep 2.5
click_at $((width / 2 + 247)) $((height / 2 - 145))
sleep 1
shot data-file-dialog 1
# The notice and a margin of the card behind it.
mogrify -crop 640x360+$((width / 2 - 320))+$((height / 2 - 180)) +repage "$shots/data-file-dialog.png"
xdotool key Escape
sleep 1
rm -f "$session"
e2e_close_app "$window"

# Process Data: every file chosen, participant reports on, the outcome.
e2e_start_app
window=$(e2e_wait_window)
sleep 1
click_at 48 686
sleep 2
click_at 511 460
sleep 1
click_at 284 682
shot process 1
click_at 697 682
wait_log "set percent complete 100"
shot process-results 4
e2e_close_app "$window"

# Page 1 of the participant report that run wrote.
report=$(find "$E2E_DATA_FOLDER" -name 'report UID-*.pdf' | head -n 1)
[ -f "$report" ] || e2e_fail "Process Data wrote no report"
pdftoppm -f 1 -l 1 -r 80 -png -singlefile "$report" "$shots/report-page"
echo "   report-page.png"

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
