#!/bin/sh
# Runs one fuzz target for a while with the test fixtures as seeds:
#   tools/fuzz/run.sh <build folder> <target> [seconds]
# target: header cpt gonogo stroop boxes londontowers monkeytowers. Findings land in
# <build folder>/findings-<target>/; the growing corpus in <build folder>/corpus-<target>/.
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=$1
target=$2
seconds=${3:-600}
seeds=$here/../../tests/data/processing
case $target in
    header) seed_dirs="$seeds/header $seeds/cpt $seeds/monkeytowers" ;;
    *) seed_dirs="$seeds/$target" ;;
esac
mkdir -p "$build/corpus-$target" "$build/findings-$target"
exec nice -n 10 "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=32768 -dict="$here/datafile.dict" -artifact_prefix="$build/findings-$target/" \
    -print_final_stats=1 "$build/corpus-$target" $seed_dirs
