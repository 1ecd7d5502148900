#!/usr/bin/env bash
# What each binary links, as the dynamic loader reads it: the program
# neither Qt Widgets nor printing; the window's module Qt Widgets but not
# Qt's printing support, libcups or the TLS and Kerberos libraries libcups
# brings, not even through another library; the printing module those, on
# the one liborvilo.so. module_links_test.sh PROGRAM WINDOW_MODULE PRINTING_MODULE
set -uo pipefail
program="$1" window="$2" printing="$3"
failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

needed() { objdump -p "$1" | awk '$1 == "NEEDED" { print $2 }'; }
# Every library loading FILE brings in, however far down.
loaded() { ldd "$1" | awk '{ print $1 }'; }

# FILE's list (needed or loaded) must (or must not) hold a library whose
# name starts with each of the names given.
expect()
{
    local verdict="$1" list="$2" file="$3" libraries name
    shift 3
    libraries="$("$list" "$file")"
    [[ -n $libraries ]] || fail "no library is $list by $(basename "$file")"
    for name in "$@"; do
        if grep -q "^$name" <<<"$libraries"; then
            [[ $verdict == has ]] || fail "$(basename "$file") has $name among the libraries $list"
        else
            [[ $verdict == lacks ]] || fail "$(basename "$file") has no $name among the libraries $list"
        fi
    done
}

printing_libraries=(libQt6PrintSupport libcups libgnutls libgssapi_krb5 libkrb5 libavahi-client)
expect lacks loaded "$program" libQt6Widgets "${printing_libraries[@]}"
expect has needed "$window" libQt6Widgets liborvilo.so
expect lacks needed "$window" libQt6PrintSupport libcups
expect lacks loaded "$window" "${printing_libraries[@]}"
expect has needed "$printing" libQt6PrintSupport libcups libQt6Widgets liborvilo.so

((failures == 0)) && echo "only the printing module links Qt's printing support and libcups"
exit $((failures > 0))
