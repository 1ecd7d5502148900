#!/usr/bin/env bash
# scripts/fuzz leaves no scratch folder behind, however its run ends: run on
# fuzzers of its own that pass, fail or are interrupted, in a tree that looks
# like the project's: fuzz_test.sh FUZZ_SCRIPT
set -uo pipefail
fuzz_script="$1"

top="$(mktemp -d)"
trap 'rm -rf "$top"' EXIT
root="$top/root"
temporary="$top/tmp" # the script's TMPDIR: what it leaves there, it left
mkdir -p "$root/scripts" "$root/fuzz/corpus" "$root/build-fuzz/fuzz" "$temporary"
cp "$fuzz_script" "$root/scripts/fuzz"
echo "[Data]" >"$root/fuzz/corpus/seed.orv"
# Each stand-in fuzzer does what FUZZER_DOES says: pass, fail, or wait to be
# interrupted, having said that it runs.
for fuzzer in read_script_fuzzer chart_fuzzer batch_decoder_fuzzer data_file_fuzzer; do
    cat >"$root/build-fuzz/fuzz/$fuzzer" <<'FUZZER'
#!/usr/bin/env bash
case "$FUZZER_DOES" in
pass) exit 0 ;;
fail) echo "==1==ERROR: AddressSanitizer: heap-buffer-overflow"; exit 1 ;;
wait) touch "$FUZZER_STARTED"; exec sleep 60 ;;
esac
FUZZER
    chmod +x "$root/build-fuzz/fuzz/$fuzzer"
done

failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}
left_behind()
{
    find "$temporary" -mindepth 1 | head -n 5
}

for ending in pass fail; do
    FUZZER_DOES=$ending TMPDIR="$temporary" "$root/scripts/fuzz" 3 >/dev/null 2>&1
    status=$?
    [[ $ending == pass && $status -ne 0 ]] && fail "the run of passing fuzzers ended with $status"
    [[ $ending == fail && $status -eq 0 ]] && fail "the run of a failing fuzzer ended with 0"
    [[ -z "$(left_behind)" ]] || fail "a run whose fuzzers $ending left $(left_behind)"
    rm -rf "${temporary:?}"/*
done

# Interrupted as a terminal's Ctrl+C or a job's end does it: the signal goes to
# the whole process group, here one of the run's own (job control on).
set -m
for signal in INT TERM HUP; do
    started="$top/started"
    rm -f "$started"
    FUZZER_DOES=wait FUZZER_STARTED="$started" TMPDIR="$temporary" "$root/scripts/fuzz" 3 >/dev/null 2>&1 &
    run=$!
    for _ in $(seq 100); do
        [[ -e $started ]] && break
        sleep 0.1
    done
    [[ -e $started ]] || fail "SIG$signal: the stand-in fuzzer never started"
    [[ -n "$(left_behind)" ]] || fail "SIG$signal: the run has no scratch folder to remove, so this shows nothing"
    kill "-$signal" -- "-$run"
    wait "$run"
    status=$?
    [[ $status -ne 0 ]] || fail "SIG$signal: the interrupted run ended with 0"
    [[ -z "$(left_behind)" ]] || fail "SIG$signal: the interrupted run left $(left_behind)"
    rm -rf "${temporary:?}"/*
done

[[ $failures -eq 0 ]] && echo "scripts/fuzz: every ending removes its scratch folder"
exit $((failures > 0))
