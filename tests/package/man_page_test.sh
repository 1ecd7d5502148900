#!/usr/bin/env bash
# The manual page reads without a warning in groff and man, and names every
# option the program's own --help names: man_page_test.sh PAGE PROGRAM
set -uo pipefail
page="$1" program="$2"
failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

warnings="$(groff -man -Tutf8 -ww -z "$page" 2>&1)"
[[ -z $warnings ]] || fail "groff warns: $warnings"
# man adds its own preprocessing and checks (a missing .TH, bad escapes).
warnings="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
[[ -z $warnings ]] || fail "man warns: $warnings"
text="$(MANWIDTH=80 man -l "$page" 2>/dev/null)"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "SCRIPT FORMAT" "BATCH COMMANDS" "EXIT STATUS" ENVIRONMENT FILES; do
    grep -qx "$section" <<<"$text" || fail "no $section section"
done

# Every option of --help, the export settings included, has its entry.
options="$("$program" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u)"
[[ -n $options ]] || fail "$program --help names no option"
for option in $options; do
    # groff's own minus signs, \-, in a name of several words too
    name="$(sed 's/-/\\\\-/g' <<<"${option#--}")"
    grep -q "^\.BI\? \\\\-\\\\-${name}\b" "$page" || fail "no entry for $option"
done
# The synopsis names every option too, the export settings included.
synopsis="$(sed -n '/^SYNOPSIS$/,/^DESCRIPTION$/p' <<<"$text")"
for option in $options; do
    grep -q -- "$option\b" <<<"$synopsis" || fail "the SYNOPSIS does not name $option"
done
for word in Bar Bar3D Pie Pie3D Line Series Generate_Bitmap Generate_Jpeg Copy Print Exit; do
    grep -qw -- "$word" <<<"${text#*BATCH COMMANDS}" || fail "batch command $word not described"
done

# The many-charts example runs as printed, on names holding blanks and quotes.
example="$(MANWIDTH=200 man -l "$page" 2>/dev/null | awk '
    /four at a time/ { seen = 1; next }
    seen && /^ *find / { taking = 1 }
    taking && /^$/ { exit }
    taking { sub(/^ +/, ""); print }')"
if [[ -z $example ]]; then
    fail "no many-charts example in the page"
else
    scratch="$(mktemp -d)"
    # shellcheck disable=SC2064
    trap "rm -rf '$scratch'" EXIT
    printf '[Declarations]\nMain_Title = T\n[Data]\nQ1 = 1\n' >"$scratch/it's \"q\" 1.orv"
    printf '[Declarations]\nMain_Title = T\n[Data]\nQ1 = 2\n' >"$scratch/plain.orv"
    (cd "$scratch" && PATH="$(dirname "$program"):$PATH" QT_QPA_PLATFORM=offscreen bash -c "$example") ||
        fail "the many-charts example failed: $example"
    for chart in "it's \"q\" 1.png" plain.png; do
        [[ -s $scratch/$chart ]] || fail "the many-charts example did not write '$chart'"
    done
fi

((failures == 0)) && echo "manual page reads cleanly and names every option"
exit $((failures > 0))
