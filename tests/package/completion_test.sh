#!/usr/bin/env bash
# The bash completion, loaded into a bash of its own and asked to complete
# words the way a user types them: completion_test.sh COMPLETION PROGRAM EXAMPLES
set -uo pipefail
completion="$1" program="$2" examples="$3"

bash -n "$completion" || { echo "FAIL: $completion does not parse"; exit 1; }
# shellcheck source=/dev/null
source "$completion"
complete -p orvilo >/dev/null || { echo "FAIL: no completion registered for orvilo"; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
mkdir charts
touch sales.orv OLD.ORV photo.png scan.JPG notes.txt charts/q1.orv june.csv WEEK.TSV
cp "$examples/sales.orv" "$scratch/three.orv"
printf '[Declarations]\nMain_Title = T\nSeries_Names = Big North, South\n[Data]\nQ1 = 1, 2\n' >spaced.orv
printf '[Declarations]\nMain_Title = T\n' >template.orv
printf 'Shop,Harbour,Old Town\nJan,1,2\n' >"shops data.csv"

failures=0
# expect_words "SORTED REPLIES" WORD... : the words after the program's name
# as bash hands them over, the last one being completed.
expect_words()
{
    local want="$1" got
    shift
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _orvilo
    got="$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')"
    if [[ $got != "$want" ]]; then
        echo "FAIL: '${COMP_WORDS[*]}' completes to '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}
# expect "WORDS OF THE LINE, THE LAST ONE BEING COMPLETED" "SORTED REPLIES"
expect()
{
    local line="$1" words
    read -r -a words <<<"$line"
    [[ $line == *' ' ]] && words+=("")
    expect_words "$2" "${words[@]:1}"
}

expect "orvilo --" "--check --export --export-list --help --version"
expect "orvilo --e" "--export --export-list"
expect "orvilo --export-list n" "notes.txt"
expect "orvilo --export-list notes.txt " "--jobs"
expect "orvilo --export-list notes.txt --jobs " "$(printf '%s
' 1 "$(nproc)" | sort -u | paste -sd ' ')"
expect "orvilo --export-list notes.txt --jobs 2 " ""
expect "orvilo " "OLD.ORV charts sales.orv spaced.orv template.orv three.orv"
expect "orvilo sa" "sales.orv"
expect "orvilo --check " "OLD.ORV charts sales.orv spaced.orv template.orv three.orv"
expect "orvilo --check sales.orv " "--data --data-format --encoding"
expect "orvilo --check sales.orv --encoding " "cp1252 cp1255 utf-8"
expect "orvilo --check sales.orv --encoding cp1252 " "--data --data-format --encoding"
expect "orvilo --check sales.orv --encoding cp1252 --d" "--data --data-format"
expect "orvilo --check template.orv --data " "WEEK.TSV charts june.csv notes.txt shops data.csv"
expect "orvilo --check template.orv --data june.csv --data-format " "csv tsv"
expect "orvilo --help " ""
expect "orvilo --export sales.orv " "OLD.ORV charts photo.png sales.orv scan.JPG spaced.orv template.orv three.orv"
expect "orvilo --export sales.orv out.png --" "--data --data-format --encoding --format --series --size --type"
expect "orvilo --export template.orv out.png --data " "WEEK.TSV charts june.csv notes.txt shops data.csv"
expect "orvilo --export template.orv out.png --data june.csv --data-format t" "tsv"
expect "orvilo --export sales.orv - --format " "bmp jpeg jpg orv pdf png svg"
expect "orvilo --export sales.orv out.png --encoding c" "cp1252 cp1255"
expect "orvilo --export sales.orv - --format j" "jpeg jpg"
expect "orvilo --export - out.png --series " ""
expect "orvilo --export sales.orv out.png --type " "bar bar3d line pie pie3d"
expect "orvilo --export sales.orv out.png --type pie" "pie pie3d"
expect "orvilo --export sales.orv out.png --type bar --s" "--series --size"
expect "orvilo --export three.orv out.png --series " "North South West"
expect "orvilo --export three.orv out.png --series so" "South"
expect "orvilo --export spaced.orv out.png --series b" 'Big\ North'
HOME="$scratch" expect "orvilo --export ~/three.orv out.png --series " "North South West"
expect "orvilo --export missing.orv out.png --series " ""
expect "orvilo --export sales.orv out.png --size 11" "1150x600"
expect "orvilo my " "OLD.ORV charts sales.orv spaced.orv template.orv three.orv"
# The series of a script whose data file the command line names.
expect_words "Harbour Old\ Town" --export template.orv out.png --data 'shops\ data.csv' --series ""
expect_words "Harbour" --export template.orv out.png --type pie --data "'shops data.csv'" --series h
expect "orvilo --export template.orv out.png --series " ""

# A script whose path holds blanks or quotes, typed with backslashes or in
# quotes.
cp three.orv "my it's \"q\".orv"
expect_words "North South West" --export 'my\ it\'"'"'s\ \"q\".orv' out.png --series ""
expect_words "North South West" --export '"my it'"'"'s \"q\".orv"' out.png --series ""
expect_words "North South West" --export "'my it'\\''s \"q\".orv'" out.png --series ""

((failures == 0)) && echo "all completions as expected"
exit $((failures > 0))
