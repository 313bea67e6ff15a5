#!/usr/bin/env bash
# A researcher adds and selects a participant and starts Sleepy Squirrels. The child
# drags the red squirrel from the small tree onto the big one, which solves the first
# puzzle, and taps "Good Job!" away; on the second puzzle's "Do this in" the researcher
# interrupts with a double tap. The data file holds the first puzzle, solved in one move
# with a first-move time, and ends as interrupted; the command-line processing makes a
# summary row of it.
source "$(dirname "$0")/lib.sh"

# Where the squirrels and trees stand in a window of $1 x $2: the game item fills the
# window inside the 5-pixel frame; the goal picture takes its top 30 %, tree 3 is 95 %
# of the rest high (less in a narrow window, to keep 20 pixels between the trees and
# 60 from the right side, clear of the researcher's corner) and its picture 1.572 times
# as high as wide, tree 2 (centred) 0.75 and tree 1 0.54 of that, 1.321 and 1.083 times
# as high as wide; a squirrel is 0.22 of tree 3 high, and its left edge is 0.8 of its
# width left of its tree's middle. Prints the middle of the red squirrel on tree 1 and
# the middle of tree 3.
layout() {
    awk -v W="$1" -v H="$2" 'BEGIN {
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
    }'
}

# Drags with the left button held from $1,$2 to $3,$4 in a few steps, as a finger does.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 i
    xdotool mousemove --window "$window" "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        sleep 0.05
        xdotool mousemove --window "$window" $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
    done
    sleep 0.1
    xdotool mouseup 1
}

e2e_start_xvfb
e2e_start_app
window=$(e2e_wait_window)

e2e_add_and_select_participant

e2e_open_game londontowers
read -r width height < <(window_size)
# Start is the top button of the column right of the intro picture (450 x 504).
click_at $((width / 2 + 241)) $((height / 2 - 72))
wait_log "Starting game"
read -r width height < <(window_size)

# "Do this in 1 move!" goes with a tap once it has grown in; the puzzle takes touches
# once it has gone.
wait_log "ImageDialog shown: Do this in"
click_at $((width / 2)) $((height / 2))
wait_log "ImageDialog hidden: Do this in"
read -r red_x red_y tree3_x tree3_y < <(layout "$width" "$height")
drag "$red_x" "$red_y" "$tree3_x" "$tree3_y"
wait_log "First move time set to"
# "Good Job!": a tap, then the second puzzle's "Do this in", and the researcher stops.
wait_log "ImageDialog shown: Good Job!"
click_at $((width / 2)) $((height / 2))
wait_log "ImageDialog shown: Do this in" 2
ends=$(log_count "ImageDialog shown: $")
double_tap_until $((width - 25)) $((height - 25)) "ShellInterface::interruptGame()"
# The closing picture goes with a tap, back to the intro.
wait_log_after "$ends" "ImageDialog shown: $"
click_at $((width / 2)) $((height / 2))
wait_log "Show normal" 2
e2e_close_app "$window"

file=$(e2e_only_data_file londontowers "Sleepy Squirrels")
mapfile -t lines <"$file"
[ "${lines[0]}" = "Game Name,londontowers" ] || e2e_fail "first line: ${lines[0]}"
[ "${lines[9]}" = "***DATA***" ] || e2e_fail "data marker: ${lines[9]}"
[ "${lines[10]}" = "TrialNumber,TargetMoves,MaxMoves,Moves,Errors,FirstMoveTime,Time,Solved" ] ||
    e2e_fail "column line: ${lines[10]}"
[ "${#lines[@]}" -eq 13 ] || e2e_fail "expected one record and the closing line: ${lines[*]:11}"
[[ "${lines[11]}" =~ ^1,1,7,1,0,([0-9]+),([0-9]+),true$ ]] || e2e_fail "first puzzle: ${lines[11]}"
first_move=${BASH_REMATCH[1]} time=${BASH_REMATCH[2]}
[ "$first_move" -gt 0 ] || e2e_fail "no first-move time: ${lines[11]}"
[ "$time" -ge "$first_move" ] || e2e_fail "solved before the first move: ${lines[11]}"
[ "${lines[12]}" = "Game Complete,false" ] || e2e_fail "last line: ${lines[12]}"

output="$E2E_ROOT/processed"
"$E2E_PROCESS" --output "$output" "$file" >/dev/null || e2e_fail "processing the file failed"
mapfile -t summaries < <(find "$output" -name 'summary londontowers *.csv')
[ "${#summaries[@]}" -eq 1 ] || e2e_fail "expected one summary file, found ${#summaries[@]}"
mapfile -t rows <"${summaries[0]}"
[ "${#rows[@]}" -eq 2 ] || e2e_fail "expected one row: ${rows[*]}"
IFS=, read -r -a row <<<"${rows[1]}"
# The row lines up with the column line: the puzzles never reached have empty groups.
[ "${#row[@]}" -eq 77 ] || e2e_fail "row of ${#row[@]} fields: ${rows[1]}"
[ "${row[6]},${row[7]},${row[8]},${row[9]},${row[10]},${row[76]}" = \
    "1,0,$first_move,$time,true,false" ] || e2e_fail "summary row: ${rows[1]}"
empty=$(printf '%s' "${row[@]:11:65}")
[ -z "$empty" ] || e2e_fail "values in the groups of unplayed puzzles: ${rows[1]}"
echo "PASS"
