#!/usr/bin/env bash
# Saved games under faults: the writer killed with SIGKILL at random moments,
# a full disk and a folder the game may not write to. After each, every save
# that was whole before must still be whole, and every save left must load
# into a game.
#
#   tests/game/save_faults.sh path/to/tollbrook_tests
set -uo pipefail
tests=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
[[ -x $tests ]] || { echo "not an executable: $1" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tollbrook-faults.XXXXXX")
full=$work/full
cleanup() {
    [[ -n ${writer:-} ]] && kill -KILL "$writer" 2>/dev/null
    mountpoint -q "$full" 2>/dev/null && umount "$full"
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# check DIR: every slot file there is non-empty, well-formed and whole.
check() {
    local file
    for file in "$1"/slot_*.tbk; do
        [[ -s $file ]] || fail "$file is empty"
        xmllint --noout "$file" 2>/dev/null || fail "$file is not well-formed"
        [[ $(xmllint --xpath 'count(/save/var)' "$file") == 4000 ]] || fail "$file is not whole"
    done
}

run_test() {
    local filter=$1 dir=$2
    shift 2
    TOLLBROOK_FAULT_DIR=$dir "$@" "$tests" --gtest_also_run_disabled_tests --gtest_filter="$filter"
}

# start_writer DIR: the endless saver in the background, its process id in
# `writer` (the binary itself, so SIGKILL reaches it and nothing else).
start_writer() {
    (TOLLBROOK_FAULT_DIR=$1 exec "$tests" --gtest_also_run_disabled_tests \
        --gtest_filter=SaveFaults.DISABLED_SaveUntilKilled >"$work/writer.log" 2>&1) &
    writer=$!
}

echo "-- killed while saving"
kills=$work/kills
mkdir -p "$kills"
# Three good saves first.
start_writer "$kills"
until [[ $(grep -c '^saved' "$work/writer.log") -ge 3 ]]; do
    kill -0 "$writer" 2>/dev/null || fail "the writer stopped: $(tail -n 5 "$work/writer.log")"
    sleep 0.05
done
kill -KILL "$writer"; wait "$writer" 2>/dev/null; writer=""
check "$kills"
for round in $(seq 1 30); do
    start_writer "$kills"
    # Anywhere from before the first write to a few writes in.
    sleep "0.$(( RANDOM % 60 + 5 ))"
    kill -KILL "$writer" 2>/dev/null; wait "$writer" 2>/dev/null; writer=""
    check "$kills"
done
saved=$(ls "$kills"/slot_*.tbk | wc -l)
[[ $saved -eq 3 ]] || fail "expected three saves, found $saved"
echo "   30 kills, three whole saves left ($(ls "$kills" | grep -vc '\.tbk$') unfinished temporary files beside them)"
run_test 'SaveFaultsCheck.DISABLED_EverySaveLoads' "$kills" >"$work/check.log" 2>&1 ||
    fail "a save does not load: $(grep -E 'Failure|Expected|Which is|Value of' -A2 "$work/check.log" | head -n 20)"

echo "-- full disk"
mkdir -p "$full"
if mount -t tmpfs -o size=128k tmpfs "$full" 2>/dev/null; then
    run_test 'SaveFaults.DISABLED_SaveUntilKilled' "$full" >"$work/full.log" 2>&1
    grep -q "Couldn't write" "$work/full.log" || fail "a full disk was not reported: $(tail -n 5 "$work/full.log")"
    [[ $(grep -c '^saved' "$work/full.log") -ge 1 ]] || fail "no save fitted on the small disk"
    check "$full"
    echo "   $(grep -c '^saved' "$work/full.log") saves fitted; the one that did not was reported and left the others whole"
    run_test 'SaveFaultsCheck.DISABLED_EverySaveLoads' "$full" >"$work/check.log" 2>&1 ||
        fail "a save on the full disk does not load: $(grep -E 'Failure' -A4 "$work/check.log" | head -n 20)"
else
    echo "   skipped: cannot mount a small tmpfs here (not root, or no mount permission)"
fi

echo "-- a folder the game may not write to"
locked=$work/locked
mkdir -p "$locked"
cp "$kills/slot_0.tbk" "$locked/slot_0.tbk"
before=$(md5sum <"$locked/slot_0.tbk")
chmod 555 "$locked"
# Root writes anywhere; without the rights to override permissions it is
# held to the folder's mode like anyone else, and still reaches the tests
# wherever they are (a clone in /root is closed to other users).
locker=()
if [[ $(id -u) -eq 0 ]]; then
    locker=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner,-chown --)
fi
run_test 'SaveFaults.DISABLED_SaveOnceFails' "$locked" "${locker[@]}" >"$work/locked.log" 2>&1 ||
    fail "saving into a locked folder did not fail cleanly: $(tail -n 8 "$work/locked.log")"
grep -q "Couldn't write" "$work/locked.log" || fail "the refused save was not reported"
[[ $(md5sum <"$locked/slot_0.tbk") == "$before" ]] || fail "the refused save changed the file there"
[[ $(ls "$locked" | wc -l) -eq 1 ]] || fail "the refused save left a file behind"
echo "   refused, reported, and the save there untouched"
echo "PASS save_faults"
