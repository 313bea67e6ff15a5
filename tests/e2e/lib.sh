# Shared steps of the end-to-end scenarios: a private Xvfb display, temporary HOME and
# XDG folders, and the real application started, waited for and closed like a user would.
# A scenario script sources this file; CTest passes the application and the
# window-closing helper as the first two arguments.
set -euo pipefail

E2E_APP=$1
E2E_CLOSEWINDOW=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

E2E_ROOT=$(mktemp -d)
E2E_LOG="$E2E_ROOT/app.log"
E2E_XVFB_PID=
E2E_APP_PID=

export HOME="$E2E_ROOT/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$E2E_ROOT/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_QUICK_BACKEND
E2E_DATA_FOLDER="$HOME/Documents/Zuvuzizov"
E2E_APPDATA="$XDG_DATA_HOME/Vuzizudiv/Zuvuzizov"

# With ZUVUZIZOV_E2E_ARTIFACTS set, every game data file the scenario produced is kept
# there, with its session folder's "session settings.json", under the scenario's name and
# its session folder's name, for a look after a run, with the application's output of its
# last start as app.log.
e2e_keep_artifacts() {
    [ -n "${ZUVUZIZOV_E2E_ARTIFACTS:-}" ] || return 0
    local target
    target="$ZUVUZIZOV_E2E_ARTIFACTS/$(basename "$0" .sh)"
    if [ -f "$E2E_LOG" ]; then
        mkdir -p "$target"
        cp -p "$E2E_LOG" "$target/app.log"
    fi
    [ -d "$E2E_DATA_FOLDER" ] || return 0
    (cd "$E2E_DATA_FOLDER" && find . -type f \( -name '*.csv' -o -name 'session settings.json' \) -print0) |
        while IFS= read -r -d '' file; do
            mkdir -p "$target/$(dirname "$file")"
            cp -p "$E2E_DATA_FOLDER/$file" "$target/$file"
        done
}

e2e_cleanup() {
    if [ -n "$E2E_APP_PID" ]; then kill "$E2E_APP_PID" 2>/dev/null || true; fi
    if [ -n "$E2E_XVFB_PID" ]; then kill "$E2E_XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    e2e_keep_artifacts || echo "could not keep the data files in $ZUVUZIZOV_E2E_ARTIFACTS" >&2
    rm -rf "$E2E_ROOT"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -f "$E2E_LOG" ]; then
        echo "--- application output (last 40 lines) ---" >&2
        tail -n 40 "$E2E_LOG" >&2
    fi
    exit 1
}

e2e_start_xvfb() {
    local status=0
    start_private_xvfb "$E2E_ROOT" || status=$?
    E2E_XVFB_PID=$XVFB_PID
    [ "$status" -eq 0 ] || e2e_fail "no display"
}

e2e_start_app() {
    "$E2E_APP" >"$E2E_LOG" 2>&1 &
    E2E_APP_PID=$!
}

# Prints the id of the application's top-level window once it is mapped and its main
# scene is complete (it then takes clicks). Each start of the application begins a new
# log.
e2e_wait_window() {
    local id=
    for _ in $(seq 1 300); do
        id=$(xdotool search --onlyvisible --name '^Zuvuzizov$' 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            wait_log "qml: Platform "
            echo "$id"
            return 0
        fi
        kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the application exited during start-up"
        sleep 0.2
    done
    e2e_fail "no window titled Zuvuzizov appeared"
}

# Closes the window like a window manager's close button and waits for a clean exit.
e2e_close_app() {
    local window=$1
    "$E2E_CLOSEWINDOW" "$window"
    for _ in $(seq 1 100); do
        if ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
            local status=0
            wait "$E2E_APP_PID" || status=$?
            E2E_APP_PID=
            [ "$status" -eq 0 ] || e2e_fail "the application exited with status $status"
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "the application did not exit after its window was closed"
}

# Saves a screenshot of the whole display to the given file.
e2e_screenshot() {
    import -window root "$1"
}

# The command-line processor built beside the application.
E2E_PROCESS="$(dirname "$E2E_APP")/../tools/process/zuvuzizov-process"

# Clicks at ($1, $2) in the window whose id the scenario keeps in $window.
click_at() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# The researcher's two taps at ($1, $2) in $window: the first arms the corner, the second
# after a pause triggers it.
double_tap_at() {
    xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 600 1
}

# Prints the one game data file of game $1 in the data folder (further find tests may
# follow, e.g. ! -path FILE); fails the scenario, naming the game as $2, when there are
# none or several. Use as file=$(e2e_only_data_file cpt "Farm Animals").
e2e_only_data_file() {
    local game=$1 name=$2 files
    shift 2
    mapfile -t files < <(find "$E2E_DATA_FOLDER" -name "$game *.csv" "$@")
    [ "${#files[@]}" -eq 1 ] || e2e_fail "expected one $name data file, found ${#files[@]}"
    echo "${files[0]}"
}

# True once the log holds at least $2 lines matching $1 (default 1), within $3 seconds
# (default 60: a loaded machine may be slow); false when the time runs out. Fails the
# scenario if the application ends.
log_shows() {
    local pattern=$1 count=${2:-1} seconds=${3:-60}
    for _ in $(seq 1 $((seconds * 10))); do
        if [ "$(grep -c -- "$pattern" "$E2E_LOG" || true)" -ge "$count" ]; then
            return 0
        fi
        kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the application exited"
        sleep 0.1
    done
    return 1
}

# As log_shows, failing the scenario when the time runs out.
wait_log() {
    log_shows "$@" || e2e_fail "waited in vain for \"$1\" (x${2:-1}) in the log"
}

# The number of lines matching $1 in the log so far.
log_count() {
    grep -c -- "$1" "$E2E_LOG" || true
}

# Waits for one more line matching $2 than the $1 lines counted before (log_count).
wait_log_after() {
    wait_log "$2" $(($1 + 1))
}

# "WIDTH HEIGHT " of the window in $window.
window_size() {
    xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | tr '\n' ' '
    echo
}

# Clicks at ($1, $2) until the log holds one more line matching $3 than before, waiting
# $4 seconds (default 5) for it after each click: for a touch that a game may swallow
# (a card still fading in, a box that is still open), where a repeated touch does no harm.
click_until() {
    local x=$1 y=$2 pattern=$3 seconds=${4:-5} before
    before=$(log_count "$pattern")
    for _ in 1 2 3 4 5 6; do
        click_at "$x" "$y"
        log_shows "$pattern" $((before + 1)) "$seconds" && return 0
    done
    e2e_fail "clicks at $x,$y brought no \"$pattern\" to the log"
}

# Double-taps at ($1, $2) until the log holds one more line matching $3 than before: the
# two taps must come within a few seconds, which a starved xdotool may miss.
double_tap_until() {
    local x=$1 y=$2 pattern=$3 before
    before=$(log_count "$pattern")
    for _ in 1 2 3; do
        double_tap_at "$x" "$y"
        log_shows "$pattern" $((before + 1)) 10 && return 0
    done
    e2e_fail "double taps at $x,$y brought no \"$pattern\" to the log"
}

# Adds a participant (the editor opens), leaves edit mode and selects the new row, which
# starts a session.
e2e_add_and_select_participant() {
    local sessions
    sessions=$(log_count "Activating session for user:")
    click_at 219 23
    wait_log "addUser true"
    wait_log "ParticipantList: edit mode true"
    # Done, then the row; selecting the row again does nothing.
    click_at 28 22
    wait_log "ParticipantList: edit mode false"
    click_until 120 70 "Activating session for user:"
    [ "$(log_count "Activating session for user:")" -eq $((sessions + 1)) ] ||
        e2e_fail "more than one session started"
}

# Waits up to 30 s for a visible window titled exactly $1, shown by the program of process
# $2 (output in $3), and prints its id; fails when the program exits first or no such
# window comes.
wait_notice() {
    local title=$1 pid=$2 log=$3 notice=
    for _ in $(seq 1 150); do
        notice=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
        [ -n "$notice" ] && break
        kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; e2e_fail "the program exited without a window \"$title\""; }
        sleep 0.2
    done
    [ -n "$notice" ] || { cat "$log" >&2; e2e_fail "no window \"$title\""; }
    echo "$notice"
}

# Starts Farm Animals from the game list of the selected participant, dismisses the
# instructions, touches the first animal and lets more go by until $1 have been shown
# (4 by default). Each start of the application begins a new log, so the counts are those
# of this game.
play_farm_animals() {
    local shown=${1:-4}
    e2e_open_game cpt
    read -r width height < <(window_size)
    # Start is the top button of the intro's control column.
    click_at $((width / 2 + 247)) $((height / 2 - 145))
    wait_log "Starting game\|no sound output, asking"
    # Without a sound device the game asks first; Return plays anyway.
    if grep -q "no sound output, asking" "$E2E_LOG"; then
        xdotool key Return
        wait_log "Starting game"
    fi
    read -r width height < <(window_size)
    # The instruction card (in the interface language) is up.
    wait_log "FullScreenDialog shown: "
    click_at $((width / 2)) $((height / 2))
    # The first animal comes one second after the dialog; touch it while it shows.
    wait_log "Present Stimulus" 1
    click_at $((width / 2)) $((height / 2))
    wait_log "User activated"
    wait_log "Present Stimulus" "$shown"
}

# Waits up to 10 s for process $1 to end; fails with $2 when it does not.
wait_exit() {
    local pid=$1 message=$2
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    e2e_fail "$message"
}

# Opens game $1 (its id) from the game list and returns once its intro is in front. The
# list holds the six games in a fixed order, in rows 100 pixels high.
e2e_open_game() {
    local rows=(cpt stroop gonogo boxes monkeytowers londontowers) row
    for row in "${!rows[@]}"; do
        [ "${rows[$row]}" = "$1" ] && break
    done
    [ "${rows[$row]}" = "$1" ] || e2e_fail "no game $1 in the list"
    click_at 600 $((95 + 100 * row))
    wait_log "initScreen(games/$1.qml)"
    wait_log "GameScreen: $1 in front"
}

# Opens Monkey Towers from the game list and starts a scored run, returning once the
# first puzzle's "Do this in" card is up. Start is the top button of the column beside
# the intro picture (427 wide, then 32 pixels, then the 100-pixel column, all centred;
# the column is 176 high).
e2e_start_monkey_towers() {
    local width height
    e2e_open_game monkeytowers
    read -r width height < <(window_size)
    click_at $((width / 2 + 229)) $((height / 2 - 68))
    wait_log "Starting game"
    wait_log "ImageDialog shown: Do this in"
}
