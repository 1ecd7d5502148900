#!/usr/bin/env bash
# The README's complete script and its many-charts recipes, taken from the
# README itself and run as a user would: readme_examples_test.sh README PROGRAM EXAMPLES
set -uo pipefail
readme="$1" program="$2" examples="$3"
failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

# The indented block of a section, from its first line matching START to
# its first line matching END, without the indentation.
block()
{
    awk -v section="$1" -v start="$2" -v end="$3" '
        $0 == section { in_section = 1; next }
        in_section && /^#/ { exit }
        in_section && !taking && /^    / && substr($0, 5) ~ start { taking = 1 }
        taking { sub(/^    /, ""); print }
        taking && $0 ~ end { exit }' "$readme"
}

block "## Script format" "^REM " "^Exit$" >orders.orv
grep -q '^\[Batch\]$' orders.orv || fail "no script with a [Batch] section under 'Script format'"
report="$("$program" --check orders.orv)" || fail "--check of the README's script failed: $report"
for line in "rows: 6" "series: 2" "batch_commands: 6"; do
    grep -qx "$line" <<<"$report" || fail "--check does not report '$line', as the README says"
done
QT_QPA_PLATFORM=offscreen "$program" orders.orv || fail "running the README's script ends with status $?"
# width and height: a BMP holds them little-endian at byte 18, a JPEG's frame
# header is easier read by file(1).
read -r -a bmp <<<"$(od -An -tu4 -j18 -N8 orders_line.bmp 2>/dev/null)"
[[ ${bmp[*]-} == "1150 600" ]] || fail "orders_line.bmp is not 1150 x 600: ${bmp[*]-missing}"
[[ $(file -b orders_pie.jpg 2>/dev/null) == *", 800x400,"* ]] || fail "orders_pie.jpg is not an 800 x 400 JPEG"

# The quick start, run line by line as printed, from a folder laid out as the
# checkout is (the program at build/orvilo, the examples beside it).
mkdir quick quick/build
cp -r "$examples" quick/examples
ln -s "$program" quick/build/orvilo
quick="$(block "## Quick start" "^build/orvilo --check " "chart window")"
[[ -n $quick ]] || fail "no quick start block under 'Quick start'"
(cd quick && QT_QPA_PLATFORM=offscreen bash -e -c "$quick" >/dev/null) || fail "the quick start ends with status $?"
[[ $(file -b quick/sales.png 2>/dev/null) == "PNG image data, 1150 x 600,"* ]] || fail "the quick start's sales.png is not 1150 x 600"
grep -q '<svg' quick/pie.svg 2>/dev/null || fail "the quick start wrote no pie.svg"
[[ $(file -b quick/hebrew.jpg 2>/dev/null) == JPEG* ]] || fail "the quick start's hebrew.jpg is no JPEG"
[[ $(file -b quick/orders.jpg 2>/dev/null) == *", 800x400,"* ]] || fail "the quick start's batch wrote no 800 x 400 orders.jpg"
[[ $(file -b quick/shops.png 2>/dev/null) == "PNG image data, 1150 x 600,"* ]] || fail "the quick start drew no shops.png from its CSV file"

# The list recipe, run over a folder of the examples, one with a blank and a
# quote in its name.
mkdir reports
cp "$examples"/*.orv reports/
cp "$examples/sales.orv" "reports/sales it's copy.orv"
recipe="$(block "### Many charts at once" "^for script " "--export-list -$")"
[[ -n $recipe ]] || fail "no list recipe under 'Many charts at once'"
PATH="$(dirname "$program"):$PATH" QT_QPA_PLATFORM=offscreen bash -c "$recipe" || fail "the list recipe ends with status $?"
for script in reports/*.orv; do
    [[ $(file -b "${script%.orv}.jpg" 2>/dev/null) == *", 400x300,"* ]] || fail "the recipe made no 400 x 300 ${script%.orv}.jpg"
done

# The recipe for several machines, split over three runs on this one: a
# stand-in orvilo on the PATH notes each run before it runs the program.
mkdir bin
printf '#!/bin/sh\necho run >>"%s/runs"\nexec "%s" "$@"\n' "$scratch" "$program" >bin/orvilo
chmod +x bin/orvilo
echo "3/:" >hosts.txt
for ((i = 0; i < 90; i++)); do
    printf "'%s' 'part %d.png' --size 200x100 --type %s\n" "$examples/sales.orv" "$i" "$([[ $((i % 2)) == 0 ]] && echo pie || echo bar)"
done >nightly.list
split="$(block "### Many charts at once" "^parallel " "--export-list -$")"
[[ -n $split ]] || fail "no GNU parallel recipe under 'Many charts at once'"
mkdir -p parallel-home/.parallel && touch parallel-home/.parallel/will-cite
HOME="$scratch/parallel-home" PATH="$scratch/bin:$PATH" QT_QPA_PLATFORM=offscreen bash -c "$split" ||
    fail "the GNU parallel recipe ends with status $?"
[[ $(wc -l <runs 2>/dev/null) == 3 ]] || fail "the list was not split into three runs: $(wc -l <runs 2>/dev/null)"
for ((i = 0; i < 90; i++)); do
    [[ $(file -b "part $i.png" 2>/dev/null) == "PNG image data, 200 x 100,"* ]] || fail "the split list made no 'part $i.png'"
done

((failures == 0)) && echo "the README's script and recipe do what it says"
exit $((failures > 0))
