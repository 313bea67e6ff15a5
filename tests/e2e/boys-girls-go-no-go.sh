#!/usr/bin/env bash
# A researcher selects a new participant and plays the two other stimulus games.
# Boys and Girls: the normal section from start to end, each picture answered with B
# or G (one answer corrected during the gap); the file holds the section, twenty
# records scored as the keys say and "Game Complete,true". Go or No Go: the first dog
# of the baseline is touched in its corner, a few more go by, the researcher
# interrupts; the file holds the baseline section, a hit, omissions and
# "Game Complete,false". Both files are then processed from the command line.
source "$(dirname "$0")/lib.sh"

# The header and column line of a data file of game $2, and its record lines in
# the array `records`.
read_records() {
    local file=$1 game=$2 columns=$3
    case "$(basename "$(dirname "$file")")" in
        *" UID-"*) ;;
        *) e2e_fail "the data file is not in a session folder: $file" ;;
    esac
    mapfile -t lines <"$file"
    [ "${lines[0]}" = "Game Name,$game" ] || e2e_fail "first line: ${lines[0]}"
    [ "${lines[9]}" = "***DATA***" ] || e2e_fail "data marker: ${lines[9]}"
    [ "${lines[10]}" = "$columns" ] || e2e_fail "column line: ${lines[10]}"
    records=("${lines[@]:11}")
}

e2e_start_xvfb
e2e_start_app
window=$(e2e_wait_window)

e2e_add_and_select_participant

# --- Boys and Girls.
e2e_open_game stroop
read -r width height < <(window_size)
# Start is the first button of the row under the intro picture; the intro and the
# researcher's key line below it are centred together, so how high the row stands depends
# on how many lines that note takes: a few heights are tried, from the likeliest.
for dy in 108 96 120 84 132; do
    click_at $((width / 2 - 287)) $((height / 2 + dy))
    log_shows "Starting game" 1 5 && break
done
wait_log "Starting game"
row_dy=$dy
read -r width height < <(window_size)
# Two cards, then "Get Ready!", all on one card that stays in view; a tap too many
# reaches the presenter, which takes no touches in this game.
wait_log "FullScreenDialog shown: <center>Say <b>GIRL</b>"
click_until $((width / 2)) $((height / 2)) "OKGO!" 1
# The boy (0) is answered "girl" (right in the normal section) and the girl "boy",
# except items 5 and 6, answered wrongly; item 8 gets B, then G in the gap.
sequence=(1 1 0 0 0 1 0 1 1 0 1 0 1 0 1 0 0 1 0 1)
for item in $(seq 0 19); do
    wait_log "Present Stimulus" $((item + 1))
    if [ "$item" -eq 8 ]; then
        # Both in one go: G must come in the gap that B opens.
        xdotool key b g
        continue
    fi
    right=g
    [ "${sequence[$item]}" -eq 1 ] && right=b
    wrong=b
    [ "$right" = b ] && wrong=g
    if [ "$item" -eq 5 ] || [ "$item" -eq 6 ]; then
        xdotool key "$wrong"
    else
        xdotool key "$right"
    fi
done
wait_log "ShellInterface::stopGame()"
# "All done!" back to the intro.
wait_log "FullScreenDialog shown: All done!"
click_until $((width / 2)) $((height / 2)) "Show normal"

file=$(e2e_only_data_file stroop "Boys and Girls")
read_records "$file" stroop "GameTime,Item,Stimulus,Response,ResponseType,ResponseTime"
[ "${#records[@]}" -eq 22 ] || e2e_fail "${#records[@]} lines after the column line"
[ "${records[0]}" = "Section,normal" ] || e2e_fail "section line: ${records[0]}"
[ "${records[21]}" = "Game Complete,true" ] || e2e_fail "last line: ${records[21]}"
names=(boy girl)
for item in $(seq 0 19); do
    IFS=, read -r time index stimulus response type rt <<<"${records[$((item + 1))]}"
    [ "$index" = "$item" ] || e2e_fail "record $item has item $index"
    [ "$stimulus" = "${names[${sequence[$item]}]}" ] || e2e_fail "record $item: $stimulus"
    [[ "$time" =~ ^[0-9]+$ ]] || e2e_fail "record $item: GameTime $time"
    # In the normal section the answer is right when it differs from the picture.
    said=girl
    [ "$stimulus" = girl ] && said=boy
    { [ "$item" -eq 5 ] || [ "$item" -eq 6 ]; } && said=$stimulus
    [ "$item" -eq 8 ] && said=girl
    expected=correct
    [ "$said" = "$stimulus" ] && expected=incorrect
    [ "$response,$type" = "$said,$expected" ] || e2e_fail "record $item: ${records[$((item + 1))]}"
    [ "$rt" -gt 0 ] && [ "$rt" -lt 5000 ] || e2e_fail "record $item: response time $rt"
done

# Close, the last button of the intro's row: back to the game list once the screen
# has gone.
read -r width height < <(window_size)
click_at $((width / 2 + 287)) $((height / 2 + row_dy))
wait_log "deinitScreen(games/stroop.qml)"

# --- Go or No Go.
presented_before=$(grep -c "Present Stimulus" "$E2E_LOG" || true)
e2e_open_game gonogo
read -r width height < <(window_size)
click_at $((width / 2 - 168)) $((height / 2 + 136))
wait_log "Starting game" 2
read -r width height < <(window_size)
# The instructions, then "Get Ready!" on the same card; a tap too many lands between
# the corners, where no picture stands.
wait_log "FullScreenDialog shown: <center>Touch the DOG"
click_until $((width / 2)) $((height / 2)) "OKGO!" 1
# The first dog stands on one of the four corners of the central 550 x 310 rectangle;
# a tap on each corner hits it once (the others touch nothing).
wait_log "Present Stimulus" $((presented_before + 1))
# All four taps in one go, well within the dog's time even on a loaded machine.
taps=()
for corner in "-275 -155" "275 -155" "275 155" "-275 155"; do
    read -r dx dy <<<"$corner"
    taps+=(mousemove --window "$window" $((width / 2 + dx)) $((height / 2 + dy)) click 1)
done
xdotool "${taps[@]}"
wait_log "User activated"
wait_log "Present Stimulus" $((presented_before + 4))
double_tap_until $((width - 25)) $((height - 25)) "ShellInterface::interruptGame()"
shown=$(($(grep -c "Present Stimulus" "$E2E_LOG") - presented_before))
touches=$(grep -c "User activated" "$E2E_LOG")
[ "$touches" -eq 1 ] || e2e_fail "$touches touches reached the game"

file=$(e2e_only_data_file gonogo "Go or No Go")
read_records "$file" gonogo "GameTime,Item,Stimulus,IsTarget,Response,ResponseType,ResponseTime"
last=$((${#records[@]} - 1))
[ "${records[0]}" = "Section,baseline" ] || e2e_fail "section line: ${records[0]}"
[ "${records[$last]}" = "Game Complete,false" ] || e2e_fail "last line: ${records[$last]}"
[ "$last" -eq $((shown + 1)) ] || e2e_fail "$((last - 1)) record lines for $shown dogs shown"
for ((i = 1; i < last; i++)); do
    IFS=, read -r time item stimulus target response type rt <<<"${records[$i]}"
    [ "$item" = "$((i - 1))" ] || e2e_fail "record $i has item $item"
    [ "$stimulus,$target" = "dog,true" ] || e2e_fail "record $i: ${records[$i]}"
    if [ "$i" -eq 1 ]; then
        [ "$response,$type" = "true,hit" ] || e2e_fail "the touched dog: ${records[$i]}"
        [ "$rt" -gt 0 ] && [ "$rt" -lt 1400 ] || e2e_fail "record $i: response time $rt"
    else
        [ "$response,$type,$rt" = ",omission,0" ] || e2e_fail "record $i: ${records[$i]}"
    fi
done
e2e_close_app "$window"

# Process Data reads both files.
processor=$(dirname "$E2E_APP")/../tools/process/zuvuzizov-process
[ -x "$processor" ] || e2e_fail "no command-line processor at $processor"
output="$E2E_ROOT/processed"
"$processor" --output "$output" "$E2E_DATA_FOLDER" >/dev/null 2>"$E2E_ROOT/process.err" ||
    e2e_fail "processing failed: $(cat "$E2E_ROOT/process.err")"
for game in stroop gonogo; do
    summary=$(find "$output" -name "summary $game *.csv")
    [ -n "$summary" ] && [ "$(wc -l <"$summary")" -eq 2 ] || e2e_fail "no $game summary row"
done
echo "PASS"
