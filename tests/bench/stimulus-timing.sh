# The stimulus-timing benchmark, every game at a few stimuli with a stall injected:
# every run complete (the program exits 0 only then) and every figure printed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Farm Animals and Go or No Go with short presentations; Boys and Girls keeps its own
# timing (each picture until a key 300 to 1500 ms after it).
bench_run "$1" --game cpt --count 6 --pres 400 --gap 100 --start-delay 200 \
    --stall 60 --stall-every 3
mv "$BENCH_OUT" "$BENCH_ROOT/cpt"
bench_run "$1" --game gonogo --count 6 --pres 400 --gap 100 --start-delay 200 \
    --stall 60 --stall-every 3
mv "$BENCH_OUT" "$BENCH_ROOT/gonogo"
bench_run "$1" --game stroop --count 4 --start-delay 200 --stall 60 --stall-every 2
cat "$BENCH_ROOT/cpt" "$BENCH_ROOT/gonogo" "$BENCH_OUT" >"$BENCH_ROOT/all"
mv "$BENCH_ROOT/all" "$BENCH_OUT"

timed=('onset error ' 'drift, last onset error minus first' "clock's own schedule"
    'logged GameTime minus the grid' 'duration error'
    'shortened presentations: [0-9]+ of' 'shortened gaps: [0-9]+ of'
    'shortened onset-to-onset intervals' 'slip of the run'
    'onset to frame swap' 'onset to end of GameTime call'
    'logged ResponseTime minus injected delay' 'touch sent minus planned moment'
    'touch sent to touch handler')
bench_expect_in_section '^Farm Animals:' '^Go or No Go:' "${timed[@]}"
bench_expect_in_section '^Go or No Go:' '^Boys and Girls:' "${timed[@]}"
bench_expect_in_section '^Boys and Girls:' '' 'onset error against' 'key sent to the next onset' \
    'logged gap' 'key sent to the end of the picture' 'shortened gaps: [0-9]+ of' \
    'slip of the run' 'onset to frame swap' 'logged ResponseTime minus injected delay' \
    'key sent minus planned moment' 'key sent to key handler'
! grep -q 'incomplete run' "$BENCH_OUT" || bench_fail "an incomplete run"
[ "$(grep -c ' [1-9][0-9]* stalls injected' "$BENCH_OUT")" -eq 3 ] ||
    bench_fail "a run without a stall injected"
echo "stimulus-timing: all three games ran and printed every figure"
