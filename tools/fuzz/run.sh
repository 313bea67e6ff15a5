#!/bin/sh
# Runs one fuzz target for a while with the test fixtures as seeds:
#   tools/fuzz/run.sh <build folder> <target> [seconds]
# target: header, summary, or a game id of the registry (cpt, gonogo, ...), which runs
# fuzz_game with --game=<id>. Findings land
# in <build folder>/findings-<target>/; the growing corpus in <build folder>/corpus-<target>/.
#
# Inputs may be a little over 1 MiB, so that the reader's refill after each 64 KiB read
# and its refusal of lines over 1 MiB are reached; two seeds made here start there: a
# file of some 200 KiB of records, and one with a record line of 1.1 MiB.
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=$1
target=$2
seconds=${3:-600}
seeds=$here/../../tests/data/processing
case $target in
    header) seed_dirs="$seeds/header $seeds/cpt $seeds/monkeytowers"
            base=$seeds/cpt/complete-mixed.csv ;;
    summary) seed_dirs= ; base= ;;
    cpt) seed_dirs="$seeds/cpt"; base=$seeds/cpt/complete-mixed.csv ;;
    stroop) seed_dirs="$seeds/stroop"; base=$seeds/stroop/baseline-and-normal.csv ;;
    *) seed_dirs="$seeds/$target"; base=$seeds/$target/complete.csv ;;
esac

generated=$build/seeds-$target
rm -rf "$generated"
mkdir -p "$generated" "$build/corpus-$target" "$build/findings-$target"
if [ -n "$base" ]; then
    # A real file up to its closing line, then its last record repeated, or that record
    # grown to 1.1 MiB, then the closing line.
    grep -v '^Game Complete' "$base" > "$generated/body"
    record=$(tail -n 1 "$generated/body")
    { cat "$generated/body"; yes "$record" | head -c 204800 | sed '$d'
      echo "Game Complete,true"; } > "$generated/many-records.csv"
    { cat "$generated/body"; printf '%s' "$record"; head -c 1153434 /dev/zero | tr '\0' 7
      printf '\n'; echo "Game Complete,true"; } > "$generated/long-line.csv"
    rm "$generated/body"
    seed_dirs="$seed_dirs $generated"
fi

case $target in
    header|summary) program=$build/fuzz_$target; game= ;;
    *) program=$build/fuzz_game; game=--game=$target ;;
esac

exec nice -n 10 "$program" $game -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=1200000 -dict="$here/datafile.dict" -artifact_prefix="$build/findings-$target/" \
    -print_final_stats=1 "$build/corpus-$target" $seed_dirs
