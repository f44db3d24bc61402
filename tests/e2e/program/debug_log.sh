#!/usr/bin/env bash
# The debug log of one run: how it begins, and how it ends after the close box closed the
# main window.
#   debug_log.sh MIRVALTO MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 config=$2 work=$3

freshHome "$work" "$config" AutoStart=0
"$mv" --home "$home" &
mvpid=$!
trap 'kill $mvpid 2>/dev/null || true' EXIT
waitFor 10 windowId "$mainTitle" || fail "no main window"
main=$(windowId "$mainTitle")
pressUntilEnded "$main" alt+F4 "$mvpid" || fail "the close box did not end the program"
status=0
wait "$mvpid" || status=$?
[ "$status" = 0 ] || fail "exit status $status"

debugLog "$home" | withoutStamps >"$work/debug.txt"
[ "$(sed -n 1p "$work/debug.txt")" = 'Starting Program  Mirvalto  for KARVU Client 2.0    Ver.2.20' ] ||
    fail "first line: $(sed -n 1p "$work/debug.txt")"
[ "$(sed -n 2p "$work/debug.txt")" = "Execute Folder : $home" ] ||
    fail "second line: $(sed -n 2p "$work/debug.txt")"
[ "$(grep -c '^Result of System File Check' "$work/debug.txt")" = 1 ] || fail "not one check line"
grep -qx 'Result of System File Check : No Problem ' "$work/debug.txt" || fail "a library is missing"
# Idle start: nothing is started, and the start-up ends with its completion line.
grep -q 'Log AutoStart' "$work/debug.txt" && fail "logging started although AutoStart is off"
startup=$(grep -n '^Program StartUp Complete $' "$work/debug.txt" | cut -d: -f1)
closing=$(grep -n '^Closing Program ･･･ $' "$work/debug.txt" | cut -d: -f1)
end=$(grep -n '^End of the Program $' "$work/debug.txt" | cut -d: -f1)
info=$(grep -n '^OperatingInformation$' "$work/debug.txt" | cut -d: -f1)
[ -n "$startup" ] && [ -n "$closing" ] && [ -n "$end" ] && [ -n "$info" ] || fail "missing lines"
[ "$startup" -lt "$closing" ] && [ "$closing" -lt "$end" ] && [ "$end" -lt "$info" ] ||
    fail "lines out of order"
grep -q 'OperatingSystem : ' "$work/debug.txt" || fail "no English environment report"
grep -v "^$" "$work/debug.txt" | tail -n 1 | grep -q 'Available Physical Memory' || fail "no memory line at the end"
echo "PASS"
