#!/usr/bin/env bash
# A researcher adds and selects a participant and starts Jack in the Box. The child plays
# the first task (two boxes): finds Jack at once, then looks in the same box again before
# finding him in the other one, and taps "Congratulations!" away. On the next task's
# instructions the researcher interrupts with a double tap. The data file holds the two
# trials as they were played and ends as interrupted, and the command-line processing
# makes one summary row of the task.
source "$(dirname "$0")/lib.sh"

# Opens the box at a location index of the two-box task, expecting Jack (true) or not
# (false). The play field of 800 x 600 is centred in the window, its play area starts
# 5 pixels in, and a box is 98 x 136.
open_box() {
    local x y
    case "$1" in
        2) x=25 y=185 ;;
        3) x=390 y=360 ;;
        *) e2e_fail "no location $1 in the two-box task" ;;
    esac
    click_until $((width / 2 - 400 + 5 + x + 49)) $((height / 2 - 300 + 5 + y + 68)) \
        "BoxesTrial::addMove $1 $2" 2
}

# Waits for one more card with the text $1 (a pattern) in full view than the $2 seen
# before, then taps the middle of the window (the card) until $3 shows in the log.
tap_card_until() {
    wait_log_after "$2" "FullScreenDialog shown: $1"
    click_until $((width / 2)) $((height / 2)) "$3"
}

e2e_start_xvfb
e2e_start_app
window=$(e2e_wait_window)

e2e_add_and_select_participant

e2e_open_game boxes
read -r width height < <(window_size)
# Start is the first of the four buttons under the intro picture (416 x 376).
click_at $((width / 2 - 162)) $((height / 2 + 192))
wait_log "Starting game"
wait_log "SetCurrentTaskIndex old -1 new 0"
read -r width height < <(window_size)

tap_card_until "Find Jack" 0 "BoxesTrial::startTrialTimer"
open_box 3 true
# The next trial's dialog closes by itself after about 1.75 s.
wait_log "BoxesTrial::startTrialTimer" 2
open_box 3 false
# The box closes again after 1.25 s; until then the other box takes no click (open_box
# taps again).
open_box 2 true
tap_card_until "Congratulations!" 0 "Advancing to next task"
# Double tap on the interrupt area in the bottom-right corner.
congratulations=$(log_count "FullScreenDialog shown: Congratulations!")
double_tap_until $((width - 25)) $((height - 25)) "ShellInterface::interruptGame()"
tap_card_until "Congratulations!" "$congratulations" "Show normal"
e2e_close_app "$window"

file=$(e2e_only_data_file boxes "Jack in the Box")
mapfile -t lines <"$file"
[ "${lines[0]}" = "Game Name,boxes" ] || e2e_fail "first line: ${lines[0]}"
[ "${lines[9]}" = "***DATA***" ] || e2e_fail "data marker: ${lines[9]}"
[ "${lines[10]}" = "NumBoxes,Sequence,FoundTime,WithinConditionErrors,BetweenConditionErrors" ] ||
    e2e_fail "column line: ${lines[10]}"
[ "${#lines[@]}" -eq 14 ] || e2e_fail "expected two records and the closing line: ${lines[*]:11}"
[[ "${lines[11]}" =~ ^2,3-,([0-9]+),0,0$ ]] || e2e_fail "first trial: ${lines[11]}"
[[ "${lines[12]}" =~ ^2,3-2-,([0-9]+),0,1$ ]] || e2e_fail "second trial: ${lines[12]}"
# The second Jack came after the first box had closed again.
[ "${BASH_REMATCH[1]}" -ge 1250 ] || e2e_fail "second trial found after ${BASH_REMATCH[1]} ms"
[ "${lines[13]}" = "Game Complete,false" ] || e2e_fail "last line: ${lines[13]}"

output="$E2E_ROOT/processed"
"$E2E_PROCESS" --output "$output" "$file" >/dev/null || e2e_fail "processing the file failed"
mapfile -t summaries < <(find "$output" -name 'summary boxes *.csv')
[ "${#summaries[@]}" -eq 1 ] || e2e_fail "expected one summary file, found ${#summaries[@]}"
mapfile -t rows <"${summaries[0]}"
[ "${#rows[@]}" -eq 2 ] || e2e_fail "expected one task row: ${rows[*]}"
IFS=, read -r -a row <<<"${rows[1]}"
[ "${row[6]},${row[7]},${row[8]}" = "2,0,1" ] || e2e_fail "task row: ${rows[1]}"
echo "PASS"
