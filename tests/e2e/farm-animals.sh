#!/usr/bin/env bash
# A researcher adds and selects a participant, starts Farm Animals, the child touches
# one animal, a few more go by, and the researcher interrupts with a double tap on the
# interrupt area. The session folder then holds the game's data file, ending with
# "Game Complete,false". Then the program is started again and its window closed in
# the middle of a game: that file, too, ends as an interrupted game with every animal
# shown.
source "$(dirname "$0")/lib.sh"

# Checks a game data file that ended with an interruption after $2 animals, the
# first of them touched.
check_interrupted_file() {
    local file=$1 shown=$2
    case "$(basename "$(dirname "$file")")" in
        *" UID-"*) ;;
        *) e2e_fail "the data file is not in a session folder: $file" ;;
    esac
    mapfile -t lines <"$file"
    [ "${lines[0]}" = "Game Name,cpt" ] || e2e_fail "first line: ${lines[0]}"
    [ "${lines[9]}" = "Condition,AudioVisual" ] || e2e_fail "condition line: ${lines[9]}"
    [ "${lines[10]}" = "***DATA***" ] || e2e_fail "data marker: ${lines[10]}"
    [ "${lines[11]}" = "GameTime,Item,Stimulus,IsTarget,Response,ResponseType,ResponseTime" ] ||
        e2e_fail "column line: ${lines[11]}"
    local records=("${lines[@]:12}")
    local last=$((${#records[@]} - 1))
    [ "${records[$last]}" = "Game Complete,false" ] || e2e_fail "last line: ${records[$last]}"
    [ "$last" -eq "$shown" ] || e2e_fail "$last record lines for $shown animals shown"
    local i time item stimulus target response type rt expected_type
    for ((i = 0; i < last; i++)); do
        IFS=, read -r time item stimulus target response type rt <<<"${records[$i]}"
        [ "$item" = "$i" ] || e2e_fail "record $i has item $item"
        case "$stimulus,$target" in
            sheep,true | cat,false | dog,false | horse,false | cow,false) ;;
            *) e2e_fail "record $i: $stimulus with IsTarget $target" ;;
        esac
        [[ "$time" =~ ^[0-9]+$ ]] || e2e_fail "record $i: GameTime $time"
        if [ "$i" -eq 0 ]; then
            [ "$response" = "true" ] || e2e_fail "the touched first animal has no response: ${records[0]}"
            [ "$type" = "hit" ] || [ "$type" = "commission" ] || e2e_fail "record 0: $type"
            [ "$rt" -gt 0 ] && [ "$rt" -lt 1400 ] || e2e_fail "record 0: response time $rt"
        else
            [ -z "$response" ] || e2e_fail "record $i has a response: ${records[$i]}"
            expected_type=
            [ "$stimulus" = "sheep" ] && expected_type=omission
            [ "$type" = "$expected_type" ] && [ "$rt" = "0" ] || e2e_fail "record $i: ${records[$i]}"
        fi
    done
}

e2e_start_xvfb
e2e_start_app
window=$(e2e_wait_window)

e2e_add_and_select_participant

play_farm_animals
# Double tap on the interrupt area in the bottom-right corner.
double_tap_until $((width - 25)) $((height - 25)) "ShellInterface::interruptGame()"
shown=$(grep -c "Present Stimulus" "$E2E_LOG")
e2e_close_app "$window"

first_file=$(e2e_only_data_file cpt "Farm Animals")
check_interrupted_file "$first_file" "$shown"

# Second run: the participant is listed; select it, play, and close the window.
e2e_start_app
window=$(e2e_wait_window)
click_until 120 70 "Activating session for user:"
play_farm_animals
e2e_close_app "$window"
shown=$(grep -c "Present Stimulus" "$E2E_LOG")

second_file=$(e2e_only_data_file cpt "second Farm Animals" ! -path "$first_file")
check_interrupted_file "$second_file" "$shown"
echo "PASS"
