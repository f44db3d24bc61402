#!/usr/bin/env bash
# Ctrl+C in the demo, started as scripts/run starts it where there is no display: the terminal
# interrupts the whole process group of the command, while the private display scripts/with-display
# made stays out of it. Mirvalto closes as "終了" does, on a display that is still there, and
# then everything goes: the stand-in, the display and its window manager.
#   demo_interrupt.sh BUILD_DIR WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$1 work=$2
root=$(cd "$here/../../.." && pwd)
freshWork "$work"
export MV_DEMO_HOME=$work/home
unset DISPLAY

# A session of its own, as a terminal gives a command: its number is the demo's process id.
# A command typed at a terminal gets Ctrl+C, which the background of this script ignores.
setsid env --default-signal=INT bash "$root/scripts/with-display" \
    "$root/sim/demo/run-demo" "$build" 2>"$work/demo.err" &
demo=$!
# What with-display started out of the session goes too when the test fails.
helpers=""
endAll() {
    pkill -KILL -s "$demo" 2>/dev/null || true
    [ -z "$helpers" ] || kill -KILL $helpers 2>/dev/null || true
}
trap endAll EXIT
announced() { grep -q 'No display found: using a private one, :[0-9]* (Xvfb)' "$work/demo.err"; }
waitFor 20 announced || fail "no private display: $(cat "$work/demo.err")"
DISPLAY=$(sed -nE 's/^No display found: using a private one, (:[0-9]+) \(Xvfb\)$/\1/p' "$work/demo.err")
export DISPLAY
waitFor 20 windowId "$mainTitle" || fail "the demo did not start Mirvalto: $(cat "$work/demo.err")"
waitFor 20 windowId '^KARVU Client 2\.0$' || fail "the demo did not start the stand-in"
hinted() { grep -q 'click the game window to go on' "$work/demo.err"; }
waitFor 20 hinted || fail "no hint: $(cat "$work/demo.err")"
# The display's server and window manager: children of with-display, out of its session.
helpers=$(pgrep -P "$demo" | while read -r p; do
    [ "$(ps -o sid= -p "$p" | tr -d ' ')" = "$demo" ] || echo "$p"
done | tr '\n' ' ')
[ "$(wc -w <<<"$helpers")" = 2 ] || fail "not a server and a window manager out of the session: $helpers"
started=$(pgrep -s "$demo" | tr '\n' ' ')
[ "$(wc -w <<<"$started")" -ge 4 ] || fail "the demo's session holds only $started"

kill -INT -- "-$demo"
gone() { ! pgrep -s "$demo" >/dev/null && ! kill -0 $helpers 2>/dev/null; }
waitFor 15 gone || fail "left running: $(ps -o pid=,args= -s "$demo") $(ps -o pid=,args= -p "${helpers// /,}")"
helpers=""
status=0
wait "$demo" || status=$?
[ "$status" = 130 ] || fail "the demo ended with $status"
! grep -F 'X11 connection broke' "$work/demo.err" || fail "the display went before Mirvalto"
debugLog "$MV_DEMO_HOME" | withoutStamps >"$work/debug.txt"
grep -qx 'Received SIGTERM ' "$work/debug.txt" || fail "Mirvalto was not asked to close"
grep -qx 'End of the Program ' "$work/debug.txt" || fail "Mirvalto did not close as 終了 does"
grep -v '^$' "$work/debug.txt" | tail -n 1 | grep -q 'Available Physical Memory' ||
    fail "the closing lines were cut short"
echo "PASS"
