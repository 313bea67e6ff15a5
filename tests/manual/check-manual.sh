#!/usr/bin/env bash
# Checks the built manual against its source and the program:
#   check-manual.sh Zuvuzizov.pdf SOURCE_DIR
# - it has bookmarks (an outline) naming every chapter and section of docs/manual.md;
# - every contents entry names the page its heading stands on, and its bookmark leads
#   to that page;
# - it names every message with which processing refuses a file;
# - every picture it shows is in the source tree, and its figures are numbered 1 to n.
# Needs poppler's pdfinfo, pdftotext and pdftohtml.
set -euo pipefail
pdf=$1
source=$2
manual=$source/docs/manual.md
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for tool in pdfinfo pdftotext pdftohtml; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -gt 3 ] || { echo "FAIL: $pdf has ${pages:-no} pages" >&2; exit 1; }

# Whitespace made single, so that text broken over lines compares with the source.
squeeze() { tr -s ' \t\n' '   ' | sed 's/^ //; s/ $//'; }
unescape() { sed "s/&amp;/\&/g; s/&lt;/</g; s/&gt;/>/g; s/&quot;/\"/g; s/&#39;/'/g; s/&apos;/'/g"; }

# Each page's text, and the number printed at its foot (its last line), if any.
declare -A footer_page
for page in $(seq 1 "$pages"); do
    pdftotext -q -f "$page" -l "$page" "$pdf" "$work/page-$page.txt"
    foot=$(pdftotext -q -layout -f "$page" -l "$page" "$pdf" - | tr -d '\f' |
        grep -v '^[[:space:]]*$' | tail -n 1 | tr -d ' ')
    if [[ "$foot" =~ ^[0-9]+$ ]]; then footer_page[$foot]=$page; fi
done

# The outline: "page<TAB>title" per bookmark, in order.
pdftohtml -xml -i -q -stdout "$pdf" >"$work/manual.xml"
grep -o '<item page="[0-9]*">[^<]*</item>' "$work/manual.xml" |
    sed 's/<item page="\([0-9]*\)">\(.*\)<\/item>/\1\t\2/' | unescape >"$work/outline.tsv" || true
[ -s "$work/outline.tsv" ] || fail "the manual has no bookmarks"
grep -E '^##? ' "$manual" | sed -E 's/^##? //' >"$work/headings.txt"
while IFS= read -r heading; do
    cut -f2 "$work/outline.tsv" | grep -qxF -- "$heading" || fail "no bookmark for \"$heading\""
done <"$work/headings.txt"

# The contents: lines "Title ... 12" on the pages before the first chapter.
first_body=${footer_page[1]:-}
[ -n "$first_body" ] || fail "no page is numbered 1"
entries=0
for page in $(seq 1 $((${first_body:-1} - 1))); do
    pdftotext -q -layout -f "$page" -l "$page" "$pdf" - |
        sed -nE 's/^ *(.*[^ ]) {2,}([0-9]+) *$/\2\t\1/p'
done >"$work/contents.tsv"
while IFS=$'\t' read -r number title; do
    entries=$((entries + 1))
    page=${footer_page[$number]:-}
    if [ -z "$page" ]; then
        fail "contents: \"$title\" on page $number, which the manual does not have"
        continue
    fi
    grep -qxF -- "$title" <(sed 's/^ *//; s/ *$//' "$work/page-$page.txt") ||
        fail "contents: \"$title\" is not on page $number"
    grep -qxF -- "$page	$title" "$work/outline.tsv" ||
        fail "the bookmark \"$title\" does not lead to page $number"
done <"$work/contents.tsv"
[ "$entries" -eq "$(wc -l <"$work/headings.txt")" ] ||
    fail "the contents list $entries entries, the source has $(wc -l <"$work/headings.txt") chapters and sections"

# The messages with which processing refuses a file, as the program words them.
cat "$work"/page-*.txt | squeeze >"$work/text.txt"
limit=$(sed -nE 's/.*MaxHeaderValueLength *= *([0-9]+).*/\1/p' "$source/processing/errors.h")
[ -n "$limit" ] || fail "no MaxHeaderValueLength in processing/errors.h"
tr '\n' ' ' <"$source/processing/errors.cpp" |
    grep -oE 'translate\( *"Errors", *"[^"]*"' | sed -E 's/.*, *"(.*)"$/\1/' >"$work/messages.txt"
cat "$source"/processing/*dataprocessor.cpp | tr '\n' ' ' |
    grep -oE 'translate\( *"[A-Za-z]+DataProcessor", *"[^"]*"' | sed -E 's/.*, *"(.*)"$/\1/' \
    >>"$work/messages.txt"
[ "$(grep -c . "$work/messages.txt")" -ge 6 ] || fail "the processing messages were not found in the source"
while IFS= read -r message; do
    wording=$(printf '%s' "${message//%1/$limit}" | squeeze)
    grep -qF -- "$wording" "$work/text.txt" || fail "the manual does not name \"$wording\""
done <"$work/messages.txt"

# Pictures: each one the source shows exists, none in the screenshots folder is left out,
# and the captions number them 1 to n.
grep -oE '!\[[^]]*\]\([^)]+\)' "$manual" | sed -E 's/.*\((.*)\)/\1/' >"$work/pictures.txt"
while IFS= read -r picture; do
    [ -f "$source/docs/$picture" ] || fail "the picture $picture is missing"
done <"$work/pictures.txt"
for file in "$source"/docs/screenshots/*.png; do
    grep -qxF "screenshots/$(basename "$file")" "$work/pictures.txt" ||
        fail "docs/screenshots/$(basename "$file") is shown nowhere in the manual"
done
for number in $(seq 1 "$(wc -l <"$work/pictures.txt")"); do
    grep -qF "Figure $number. " "$work/text.txt" || fail "no caption \"Figure $number.\""
done
grep -qF "{fig:" "$work/text.txt" && fail "a figure reference was left unresolved"

[ "$status" -eq 0 ] && echo "PASS: $pages pages, $entries contents entries, $(wc -l <"$work/pictures.txt") figures"
exit "$status"
