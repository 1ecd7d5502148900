#!/usr/bin/env bash
# The program, the chart window's module and the printing module stand on
# one copy of the layers below the window, liborvilo.so: each names it, and
# none holds a function or variable of its own that the library defines, not
# even one kept to itself, which would be a second copy with a state (a
# start-up hook, a function's static object) of its own.
# one_copy_test.sh LIBRARY PROGRAM MODULE...
set -uo pipefail
library="$1"
shift
failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The C++ functions and variables FILE defines, global or kept to itself,
# functions' static objects and their guards included; left out are the
# standard library's, which each binary may instantiate for itself, and those
# of unnamed namespaces, which only share a name by chance.
defined_names()
{
    nm --defined-only "$1" |
        awk '$2 ~ /^[TtDdBbRru]$/ && $3 ~ /^_Z/ && $3 !~ /^_Z(N|NK|Z|ZN|ZNK|GV|GVZN)?St/ && $3 !~ /_GLOBAL__N_/ { print $3 }' |
        sort -u
}

library_names="$(defined_names "$library")"
grep -qx '_Z11reset_modelR6CGraph' <<<"$library_names" || fail "$library does not define reset_model"
for binary in "$@"; do
    objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }' | grep -qx liborvilo.so ||
        fail "$(basename "$binary") does not name liborvilo.so"
    copies="$(comm -12 <(defined_names "$binary") <(echo "$library_names"))"
    [[ -z $copies ]] ||
        fail "$(basename "$binary") holds copies of $(wc -l <<<"$copies") names of liborvilo.so: $(head -n 5 <<<"$copies" | c++filt | paste -sd ' ')"
done

((failures == 0)) && echo "the program and its modules share the one copy of the layers in liborvilo.so"
exit $((failures > 0))
