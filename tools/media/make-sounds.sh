#!/bin/bash
# Makes every sound of the resource tree with sox.
#
#   make-sounds.sh <tuxpaint-stamps-dir> <resources-dir>
#
# <tuxpaint-stamps-dir> is the stamps folder of the tuxpaint-stamps-default
# package (usr/share/tuxpaint/stamps once unpacked). Animal calls are cut from
# its recordings; the effects are synthesised. Every sox call runs with -R so
# that noise and dither are repeatable and a rebuild is byte-identical.
set -euo pipefail

stamps=${1:?stamps folder}
out=${2:?resources folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SOX=(sox -R -V1)
CD=(-r 44100 -b 16 -c 2 -e signed-integer)

mkdir -p "$out/cpt/sounds" "$out/boxes/sounds" "$out/monkeytowers/sounds"

# Exact length in samples; the scenes' timing relies on these durations.
samples() { echo $(( ($2 * $1 + 500) / 1000 )); }

# animal <source> <dest> <start s> <length ms> [extra effects...]
animal() {
    local src=$1 dest=$2 start=$3 ms=$4
    shift 4
    local n
    n=$(samples "$ms" 44100)
    "${SOX[@]}" "$stamps/$src" "${CD[@]}" "$work/a.wav" trim "$start" "$@" rate -v 44100 \
        highpass 60 gain -n -1 pad 0 1 fade t 0.005 "$(awk "BEGIN{print $ms/1000}")" 0.04 \
        trim 0 "${n}s"
    "${SOX[@]}" "$work/a.wav" "${CD[@]}" "$dest"
}

animal animals/mammals/bovines/sheep_lamb.ogg "$out/cpt/sounds/sheep.wav" 0 560
animal animals/mammals/dogs/dog.ogg "$out/cpt/sounds/dog.wav" 0.02 280
animal animals/mammals/equines/horse.ogg "$out/cpt/sounds/horse.wav" 0.52 1050
animal animals/mammals/bovines/cow.ogg "$out/cpt/sounds/cow.wav" 0.28 850
# The cat is an 8 kHz meow of about a second: cut the meow, then tighten its tempo.
animal seasonal/halloween/blackcat.ogg "$out/cpt/sounds/cat.wav" 0.15 700 1.12 tempo -s 1.6

# A boing: triangle tone whose pitch wobbles with a decaying bend.
"${SOX[@]}" -r 11025 -n -r 11025 -b 16 -c 1 -e signed-integer "$work/doing.wav" \
    synth 0.68 triangle 180 \
    bend 0,700,0.06 0.06,-500,0.14 0.14,380,0.21 0.21,-300,0.28 0.28,200,0.34 0.34,-150,0.40 0.40,90,0.46 0.46,-60,0.52 \
    gain -n -3 fade q 0.005 0.68 0.25 pad 0 1 trim 0 7497s
cp "$work/doing.wav" "$out/boxes/sounds/doing.wav"

# Applause: band-passed noise claps at different periods over a soft noise bed.
clap=0
claps=()
for spec in "0.231 0.00 1700" "0.287 0.05 2300" "0.199 0.11 1300" "0.311 0.02 2800" "0.263 0.08 1900" \
            "0.241 0.15 1500" "0.223 0.03 2500" "0.297 0.13 2100" "0.211 0.07 1100" "0.277 0.17 3100" \
            "0.253 0.19 1800" "0.307 0.09 2600"; do
    read -r period offset centre <<<"$spec"
    clap=$((clap + 1))
    "${SOX[@]}" -r 22050 -n -r 22050 -c 1 -b 16 "$work/hit.wav" synth 0.018 whitenoise fade q 0.001 0.018 0.016
    "${SOX[@]}" "$work/hit.wav" "$work/beat.wav" pad 0 "$(awk "BEGIN{print $period-0.018}")"
    "${SOX[@]}" "$work/beat.wav" "$work/clap$clap.wav" repeat 20 pad "$offset" \
        sinc -n 255 "$((centre - 600))-$((centre + 900))" trim 0 4 gain -6
    claps+=("$work/clap$clap.wav")
done
"${SOX[@]}" -r 22050 -n -r 22050 -c 1 -b 16 "$work/bed.wav" synth 4 pinknoise sinc 300-4000 gain -26
"${SOX[@]}" -m "${claps[@]}" "$work/bed.wav" "$work/mix.wav" gain -n -1 fade q 0.15 3.99 0.9
"${SOX[@]}" "$work/mix.wav" -r 22050 -b 8 -c 1 -e unsigned-integer "$work/applause.wav" trim 0 87980s
cp "$work/applause.wav" "$out/boxes/sounds/applause.wav"
cp "$work/applause.wav" "$out/monkeytowers/sounds/applause.wav"

# Music box: the opening of "Pop Goes the Weasel" in 6/8, four bars.
note() { # <name> <start s> <length s>
    "${SOX[@]}" -r 44100 -n -r 44100 -c 1 -b 16 "$work/n_$2.wav" synth "$3" pluck "$1" synth "$3" sine mix "$1" \
        fade q 0.002 "$3" "$(awk "BEGIN{print $3*0.9}")" gain -8 pad "$2"
    notes+=("$work/n_$2.wav")
}
notes=()
e=0.1633
t=0
for step in "G5 2" "G5 1" "A5 2" "A5 1" "B5 1" "D6 1" "B5 1" "G5 2" \
            "D5 1" "G5 2" "G5 1" "A5 2" "A5 1" "B5 3" "G5 3"; do
    read -r pitch beats <<<"$step"
    note "$pitch" "$t" 0.9
    t=$(awk "BEGIN{print $t + $beats * $e}")
done
"${SOX[@]}" -m "${notes[@]}" "$work/song.wav" reverb 30 50 60 gain -n -1
"${SOX[@]}" "$work/song.wav" "${CD[@]}" "$work/song2.wav" fade q 0.002 3.92 0.3 pad 0 1 trim 0 172872s
cp "$work/song2.wav" "$out/boxes/sounds/boxes_song.wav"

# Ta-da: a short pickup chord, then a held major chord.
chord() { # <out> <length s> <notes...>
    local dest=$1 len=$2
    shift 2
    local parts=()
    for n in "$@"; do parts+=(sawtooth "$n"); done
    "${SOX[@]}" -r 44100 -n -r 44100 -c $# -b 16 "$work/chord.wav" synth "$len" "${parts[@]}"
    "${SOX[@]}" "$work/chord.wav" -c 1 "$dest" remix - lowpass 2200 gain -n -3
}
chord "$work/pick.wav" 0.14 G4 B4 D5
chord "$work/held.wav" 1.45 C5 E5 G5 C6
"${SOX[@]}" "$work/pick.wav" "$work/pick2.wav" fade q 0.005 0.14 0.04 pad 0 0.03
"${SOX[@]}" "$work/held.wav" "$work/held2.wav" fade q 0.01 1.45 0.9 tremolo 5 15
"${SOX[@]}" "$work/pick2.wav" "$work/held2.wav" "$work/tada.wav" reverb 25 gain -n -1
"${SOX[@]}" "$work/tada.wav" "${CD[@]}" "$out/monkeytowers/sounds/tada.wav" pad 0 1 trim 0 71442s
