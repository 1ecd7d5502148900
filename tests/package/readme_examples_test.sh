#!/usr/bin/env bash
# The README's complete script and its many-charts recipe, taken from the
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

# The recipe, run over a folder of the examples, one with a blank in its name.
mkdir reports
cp "$examples"/*.orv reports/
cp "$examples/sales.orv" "reports/sales copy.orv"
recipe="$(block "### Many charts at once" "^find " "sh {}$")"
[[ -n $recipe ]] || fail "no recipe under 'Many charts at once'"
PATH="$(dirname "$program"):$PATH" QT_QPA_PLATFORM=offscreen bash -c "$recipe" || fail "the recipe ends with status $?"
for script in reports/*.orv; do
    [[ -s ${script%.orv}.png ]] || fail "the recipe made no ${script%.orv}.png"
done

((failures == 0)) && echo "the README's script and recipe do what it says"
exit $((failures > 0))
