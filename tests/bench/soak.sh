# The soak benchmark at small counts: every run written, every listing whole, and every
# figure printed. The memory figures are never compared with the goal.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

bench_run "$1" --runs 20 --files 60 --stimuli 5
bench_expect_in_section '^soak: ' '' '^  after run +10: resident ' '^  after run +20: resident ' \
    '^data files written: 20 of 20 runs' '^listings not showing all 60 files: 0' \
    '^growth after the first 10 runs: '
echo "soak: every run and listing done and every figure printed"
