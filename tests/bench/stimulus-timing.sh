# The stimulus-timing benchmark on an Xvfb display of its own, every game in every
# condition at a few stimuli: every run complete (the program exits 0 only then) and
# every figure printed. The figures are never compared with the goals.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

unset QT_QPA_PLATFORM QT_QUICK_BACKEND
bench_start_xvfb

# Farm Animals and Go or No Go with short presentations; Boys and Girls keeps its own
# timing (each picture until a key 300 to 1500 ms after it). Two burners as in the
# benchmark; short stalls, several per run.
bench_run "$1" --game cpt --condition all --count 8 --pres 400 --gap 100 \
    --start-delay 300 --stall 60 --stall-every 3
mv "$BENCH_OUT" "$BENCH_ROOT/cpt"
bench_run "$1" --game gonogo --condition all --count 8 --pres 400 --gap 100 \
    --start-delay 300 --stall 60 --stall-every 3
mv "$BENCH_OUT" "$BENCH_ROOT/gonogo"
bench_run "$1" --game stroop --condition all --count 4 --start-delay 300 --stall 60 \
    --stall-every 2
cat "$BENCH_ROOT/cpt" "$BENCH_ROOT/gonogo" "$BENCH_OUT" >"$BENCH_ROOT/all"
mv "$BENCH_ROOT/all" "$BENCH_OUT"

grep -q '^  reproduce: DISPLAY=' "$BENCH_OUT" || bench_fail "no command line to reproduce"
! grep -q 'incomplete run' "$BENCH_OUT" || bench_fail "an incomplete run"

common=('pictures that never reached the screen' 'logged onset - onset swap ' '\|logged onset - onset swap\| p99 .*goal'
    'onset swap - picture made visible' "onset swap - clock's phase start"
    'response error: RT - \(sent - onset swap\)' '\|response error\| p99 .*goal'
    'shortened gaps on screen: [0-9]+ of [0-9]+' 'shortened gaps on the GUI side: [0-9]+ of'
    'Inputs before the picture \(sent before their onset swap\): [0-9]+ of [0-9]+ injected \(2 planned'
    'early (touch|key) for stimulus [0-9]+: sent .* data file: ')
touches=("${common[@]}" 'touch sent - planned moment' 'touch sent to touch handler'
    'shortened presentations on screen: [0-9]+ of [0-9]+'
    'shortened presentations on the GUI side: [0-9]+ of' 'drift per 100 stimuli: ')
keys=("${common[@]}" 'key sent - planned moment' 'key sent to key handler')
for condition in quiet burners stall; do
    bench_expect_in_section "^Farm Animals, $condition:" '^(Farm Animals|Go or No Go|Boys and Girls|Summary)' \
        "${touches[@]}"
    bench_expect_in_section "^Go or No Go, $condition:" '^(Farm Animals|Go or No Go|Boys and Girls|Summary)' \
        "${touches[@]}"
    bench_expect_in_section "^Boys and Girls, $condition:" '^(Farm Animals|Go or No Go|Boys and Girls|Summary)' \
        "${keys[@]}"
done
[ "$(grep -c '^Farm Animals, quiet:.*nothing else running' "$BENCH_OUT")" -eq 1 ] ||
    bench_fail "no quiet Farm Animals run"
[ "$(grep -c ', burners: 2 CPU burner processes' "$BENCH_OUT")" -eq 3 ] ||
    bench_fail "a game without its burners run"
[ "$(grep -c ' [1-9][0-9]* stalls injected' "$BENCH_OUT")" -eq 3 ] ||
    bench_fail "a stall run without a stall injected"
[ "$(grep -c ' 0 stalls injected' "$BENCH_OUT")" -eq 6 ] ||
    bench_fail "a quiet or burners run with a stall"
echo "stimulus-timing: all three games ran in all three conditions and printed every figure"
