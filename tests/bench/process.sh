# The processing benchmark at a dozen files: every runner measured and "add all" timed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

bench_run "$1" 12
bench_expect_in_section '^ +N +runner' '' '^ +12 +cat ' '^ +12 +cli ' '^ +12 +cli\+extras ' \
    '^ +12 +controller ' '^ +12 +reports phase: .* same files and bytes: yes' \
    '^add all on [0-9]+ listed files'
echo "process: every runner ran and every figure was printed"
