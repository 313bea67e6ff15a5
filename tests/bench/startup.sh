# The start-up benchmark with one run of each program on its own Xvfb: both reach a
# first frame and the ratio is printed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

run_sh=$1 build=$2
unset DISPLAY
bench_run bash "$run_sh" "$build" 1
bench_expect_in_section '^application ' '' '^application +first frame +[0-9]+ ms +resident' \
    '^minimal +first frame +[0-9]+ ms +resident' '^ratio application/minimal: first frame'
echo "startup: both programs reached a first frame"
