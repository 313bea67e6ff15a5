#!/usr/bin/env bash
# A child's hands on Monkey Towers, the game with both researcher corners: a random flood
# of taps all over the screen, heavier near the corners, and of keys (Escape, Alt+F4,
# F11, Ctrl+Q, Ctrl+W among them) skips no puzzle, stops nothing and leaves the game
# screen; then the researcher's tap, pause, tap on the stop corner ends the game.
#
# CHILD_HANDS_SECONDS (default 15) and CHILD_HANDS_SEED (default 1) set the flood; the
# flood benchmark runs this longer, over several seeds. Prints one line of figures.
source "$(dirname "$0")/lib.sh"

seconds=${CHILD_HANDS_SECONDS:-15}
RANDOM=${CHILD_HANDS_SEED:-1}

e2e_start_xvfb
e2e_start_app
window=$(e2e_wait_window)

e2e_add_and_select_participant

e2e_start_monkey_towers
read -r width height < <(window_size)

keys=(Escape alt+F4 F11 ctrl+q ctrl+w space Return b g a Tab BackSpace)
taps=0
presses=0
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
    # One xdotool run per batch: a tap every 20 to 80 ms, a key now and then.
    commands=()
    for _ in $(seq 1 40); do
        if [ $((RANDOM % 10)) -eq 0 ]; then
            commands+=(key --clearmodifiers "${keys[$((RANDOM % ${#keys[@]}))]}")
            presses=$((presses + 1))
        else
            if [ $((RANDOM % 4)) -eq 0 ]; then
                # Within 80 pixels of a bottom corner, where the researcher's areas are.
                x=$((RANDOM % 80))
                [ $((RANDOM % 2)) -eq 0 ] && x=$((width - 1 - x))
                y=$((height - 1 - RANDOM % 80))
            else
                x=$((RANDOM % width))
                y=$((RANDOM % height))
            fi
            commands+=(mousemove --window "$window" "$x" "$y" click 1)
            taps=$((taps + 1))
        fi
        commands+=(sleep "0.0$((2 + RANDOM % 7))")
    done
    xdotool "${commands[@]}" 2>/dev/null || true
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the application ended during the flood"
done

skips=$(log_count "puzzle skipped by the researcher")
stops=$(log_count "ShellInterface::interruptGame()")
left=$(log_count "deinitScreen(games/monkeytowers.qml)")
complete=$(log_count "ShellInterface::stopGame()")

# The researcher stops the game: tap, pause, tap, timed to the line that says so. A key
# or tap of the flood may have left a dialog half faded: the taps are repeated if needed.
read -r width height < <(window_size)
started=$(date +%s%N)
double_tap_until $((width - 25)) $((height - 25)) "ShellInterface::interruptGame()"
took=$((($(date +%s%N) - started) / 1000000))

echo "child's hands, seed ${CHILD_HANDS_SEED:-1}, ${seconds} s: $taps taps, $presses keys;" \
    "skips $skips, stops $stops, games left $left, games ended $complete;" \
    "researcher's stop took $took ms"
[ "$skips" -eq 0 ] || e2e_fail "the flood skipped $skips puzzles"
[ "$stops" -eq 0 ] || e2e_fail "the flood stopped the game"
[ "$left" -eq 0 ] || e2e_fail "the flood left the game screen"
[ "$complete" -eq 0 ] || e2e_fail "the flood ended the game"
e2e_close_app "$window"
