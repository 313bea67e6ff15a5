#!/usr/bin/env bash
# The program started with a Spanish system language speaks Spanish (its own windows
# and the command-line tool), while everything it writes stays as in English: a Farm
# Animals game played in Spanish and one played in English give data files of the same
# form, and processing them gives byte-identical summary files and tables whichever
# language the processing runs in.
source "$(dirname "$0")/lib.sh"

unset LANGUAGE LC_ALL LC_MESSAGES
SPANISH=es_ES.UTF-8
ENGLISH=C.UTF-8

# Plays Farm Animals until three animals were shown, the first touched, and interrupts
# with a double tap.
play_and_interrupt() {
    play_farm_animals 3
    read -r width height < <(window_size)
    double_tap_until $((width - 25)) $((height - 25)) "ShellInterface::interruptGame()"
}

# The form of a data file: every line up to the column line as its key, then the
# number of fields of each record line, then the closing line.
form_of() {
    awk -F, '
        marker == 0 { print $1; if ($0 == "***DATA***") marker = 1; next }
        marker == 1 { print; marker = 2; next }
        /^Game Complete,/ { print; next }
        { print NF " fields" }' "$1" | uniq
}

e2e_start_xvfb

# In Spanish.
export LANG=$SPANISH
e2e_start_app
window=$(e2e_wait_window)
wait_log "Interface language: es"
# A second copy says in Spanish that the program is already running.
second_log="$E2E_ROOT/second.log"
"$E2E_APP" >"$second_log" 2>&1 &
second_pid=$!
notice=$(wait_notice "Zuvuzizov ya está abierto" "$second_pid" "$second_log")
"$E2E_CLOSEWINDOW" "$notice"
wait_exit "$second_pid" "the second copy did not exit"
wait "$second_pid" || e2e_fail "the second copy exited with an error"

e2e_add_and_select_participant
play_and_interrupt
e2e_close_app "$window"
spanish_file=$(e2e_only_data_file cpt "Spanish Farm Animals")

# In English, for the same participant.
export LANG=$ENGLISH
e2e_start_app
window=$(e2e_wait_window)
wait_log "Interface language: en"
click_at 120 70
wait_log "Activating session for user:"
play_and_interrupt
e2e_close_app "$window"
english_file=$(e2e_only_data_file cpt "English Farm Animals" ! -path "$spanish_file")

name_form='^cpt [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{1,2}-[0-9]{2}-[0-9]{2}-(AM|PM) UID-1\.csv$'
for file in "$spanish_file" "$english_file"; do
    [[ "$(basename "$file")" =~ $name_form ]] || e2e_fail "data file name: $(basename "$file")"
done
[ "$(form_of "$spanish_file")" = "$(form_of "$english_file")" ] ||
    e2e_fail "the data files differ in form:$(diff <(form_of "$spanish_file") <(form_of "$english_file"))"
[ "$(tail -n 1 "$spanish_file")" = "Game Complete,false" ] || e2e_fail "Spanish file's last line"

# Processing in either language writes the same bytes.
LANG=$SPANISH "$E2E_PROCESS" --help >"$E2E_ROOT/help.txt" || e2e_fail "--help failed"
grep -q "Archivos de datos de juego o carpetas." "$E2E_ROOT/help.txt" ||
    e2e_fail "the command-line help is not in Spanish: $(cat "$E2E_ROOT/help.txt")"
for language in $SPANISH $ENGLISH; do
    LANG=$language "$E2E_PROCESS" --trials --output "$E2E_ROOT/processed-$language" \
        "$spanish_file" "$english_file" >/dev/null 2>"$E2E_ROOT/errors-$language.txt" ||
        e2e_fail "processing in $language failed: $(cat "$E2E_ROOT/errors-$language.txt")"
done
count=$(find "$E2E_ROOT/processed-$ENGLISH" -type f | wc -l)
[ "$count" -ge 2 ] || e2e_fail "expected a summary file and a table, found $count files"
# The two runs may fall into different seconds: their time stamps (in file names, and
# in the package that names the files) are set aside before comparing.
without_stamps() {
    local from=$1 to=$2 file name
    mkdir -p "$to"
    find "$from" -type f | while IFS= read -r file; do
        name=$(basename "$file" | sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2}[ -][0-9]{2}-[0-9]{2}-[0-9]{2}/STAMP/g')
        sed -E 's/(trials|runs|codebook|summary)([ -][a-z]+)?[ -][0-9]{4}-[0-9]{2}-[0-9]{2}[ -][0-9]{2}-[0-9]{2}-[0-9]{2}/\1\2 STAMP/g' \
            "$file" >"$to/$name"
    done
}
for language in $SPANISH $ENGLISH; do
    without_stamps "$E2E_ROOT/processed-$language" "$E2E_ROOT/compared-$language"
done
diff -r "$E2E_ROOT/compared-$SPANISH" "$E2E_ROOT/compared-$ENGLISH" >&2 ||
    e2e_fail "summary files differ between a Spanish and an English run"
echo "PASS"
