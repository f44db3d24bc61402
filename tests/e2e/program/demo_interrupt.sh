#!/usr/bin/env bash
# Ctrl+C in the demo ends everything it started: the terminal interrupts the demo's whole
# process group, Mirvalto closes with its closing lines, and the stand-in goes too.
#   demo_interrupt.sh BUILD_DIR WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$1 work=$2
root=$(cd "$here/../../.." && pwd)
rm -rf "$work"
mkdir -p "$work"
export MV_DEMO_HOME=$work/home

# A session of its own, as a terminal gives a command: its number is the demo's process id.
# A command typed at a terminal gets Ctrl+C, which the background of this script ignores.
setsid env --default-signal=INT bash "$root/sim/demo/run-demo" "$build" 2>"$work/demo.err" &
demo=$!
trap 'pkill -KILL -s "$demo" 2>/dev/null || true' EXIT
title='^Mirvalto  for KARVU Client 2\.0    Ver\.2\.20$'
waitFor 20 windowId "$title" || fail "the demo did not start Mirvalto: $(cat "$work/demo.err")"
waitFor 20 windowId '^KARVU Client 2\.0$' || fail "the demo did not start the stand-in"
hinted() { grep -q 'click the game window to go on' "$work/demo.err"; }
waitFor 20 hinted || fail "no hint: $(cat "$work/demo.err")"
started=$(pgrep -s "$demo" | tr '\n' ' ')
[ "$(wc -w <<<"$started")" -ge 3 ] || fail "the demo's session holds only $started"

kill -INT -- "-$demo"
gone() { ! pgrep -s "$demo" >/dev/null; }
waitFor 15 gone || fail "left running: $(ps -o pid=,args= -s "$demo")"
status=0
wait "$demo" || status=$?
[ "$status" = 130 ] || fail "the demo ended with $status"
debugLog "$MV_DEMO_HOME" | withoutStamps >"$work/debug.txt"
grep -qx 'Received SIGTERM ' "$work/debug.txt" || fail "Mirvalto was not asked to close"
grep -qx 'End of the Program ' "$work/debug.txt" || fail "Mirvalto did not close as 終了 does"
echo "PASS"
