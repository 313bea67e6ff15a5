#!/usr/bin/env bash
# A researcher adds and selects a participant and starts Monkey Towers; the child
# drags the small monkey onto the banana tree and solves the first puzzle; during
# "Good Job!" and then during the second puzzle's "Do this in" the researcher double
# taps the skip area, then stops the game with the interrupt area. The data file then holds the
# solved first puzzle, the skipped second one (no moves, time 0, not solved) and
# "Game Complete,false".
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb
e2e_start_app
window=$(e2e_wait_window)

e2e_add_and_select_participant

e2e_start_monkey_towers

# The game fills the screen inside a 5-pixel frame. Tree 2 stands centred on the
# bottom, trees 1 and 3 beside it; the puzzle is drawn at its own size on a screen
# this tall.
read -r width height < <(window_size)
[ "$height" -ge 660 ] || e2e_fail "a screen of $width x $height is too low for this scenario"
tree_width=182
tree_height=622
game_width=$((width - 10))
# Trees 1 and 3 keep 60 pixels from the sides, clear of the researcher's corners.
gap=$((game_width / 2 - 3 * tree_width / 2 - 60))
[ "$gap" -le 300 ] || gap=300
tree2_left=$((5 + game_width / 2 - tree_width / 2))
tree1_left=$((tree2_left - gap - tree_width))
tree3_left=$((tree2_left + tree_width + gap))
tree_top=$((height - 5 - tree_height))

# "Do this in 1 move!" goes with a click; its fade takes the touches for a moment.
click_at $((width / 2)) $((height / 2))
wait_log "ImageDialog hidden: Do this in"

# The small monkey sits on tree 1: 92 x 124, centred on the trunk, its feet at 90 % of
# the tree's height.
monkey_x=$((tree1_left + tree_width / 2))
monkey_y=$((tree_top + 560 - 124 + 62))
target_x=$((tree3_left + tree_width / 2))
target_y=$((tree_top + tree_height / 2))
xdotool mousemove --window "$window" "$monkey_x" "$monkey_y" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$window" \
        $((monkey_x + (target_x - monkey_x) * step / 10)) $((monkey_y + (target_y - monkey_y) * step / 10))
    sleep 0.05
done
xdotool mouseup 1

# The record of the solved puzzle is written as it ends.
data_file=
for _ in $(seq 1 600); do
    data_file=$(find "$E2E_DATA_FOLDER" -name 'monkeytowers *.csv' | head -n 1)
    if [ -n "$data_file" ] && grep -q '^1,1,7,' "$data_file"; then break; fi
    sleep 0.1
done
grep -q '^1,1,7,' "$data_file" || e2e_fail "no record of the first puzzle after the drag"

# "Good Job!" is up; a skip there moves on to the second puzzle (the first one stays
# as it was written), and a second skip during its "Do this in" ends it unstarted.
wait_log "ImageDialog shown: Good Job!"
double_tap_until 25 $((height - 25)) "ImageDialog shown: Do this in"
double_tap_at 25 $((height - 25))
for _ in $(seq 1 600); do
    if [ "$(grep -c '^1,1,7,' "$data_file")" -ge 2 ]; then break; fi
    sleep 0.1
done
[ "$(grep -c '^1,1,7,' "$data_file")" -ge 2 ] || e2e_fail "no record of the skipped second puzzle"
double_tap_until $((width - 25)) $((height - 25)) "ShellInterface::interruptGame()"
e2e_close_app "$window"

mapfile -t lines <"$data_file"
[ "${lines[0]}" = "Game Name,monkeytowers" ] || e2e_fail "first line: ${lines[0]}"
marker=-1
for i in "${!lines[@]}"; do
    if [ "${lines[$i]}" = "***DATA***" ]; then marker=$i; fi
done
[ "$marker" -gt 0 ] || e2e_fail "no data marker"
[ "${lines[$((marker + 1))]}" = "TrialNumber,TargetMoves,MaxMoves,Moves,Errors,Time,Solved" ] ||
    e2e_fail "column line: ${lines[$((marker + 1))]}"
records=("${lines[@]:$((marker + 2))}")
[ "${#records[@]}" -eq 3 ] || e2e_fail "expected 3 lines after the columns: ${records[*]}"
IFS=, read -r number target max moves errors time solved <<<"${records[0]}"
[ "$number,$target,$max,$moves,$errors,$solved" = "1,1,7,1,0,true" ] ||
    e2e_fail "first puzzle: ${records[0]}"
[[ "$time" =~ ^[0-9]+$ ]] && [ "$time" -gt 0 ] || e2e_fail "first puzzle's time: ${records[0]}"
[ "${records[1]}" = "1,1,7,0,0,0,false" ] || e2e_fail "skipped second puzzle: ${records[1]}"
[ "${records[2]}" = "Game Complete,false" ] || e2e_fail "last line: ${records[2]}"
echo "PASS"
