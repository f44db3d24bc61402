#!/usr/bin/env bash
# The X server going away while the program logs (its mouse gestures on, so that a connection
# of its own may find it gone first): the debug log says so, the closing lines follow it, and
# the program ends with status 1. The display is the script's own, so that it can end it.
#   display_lost.sh MIRVALTO KARVU_SIM MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 sim=$2 config=$3 work=$4

freshHome "$work" "$config" AutoStart=1 StartDelay=0 Gesture=1
fifo=$work/displayfd
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
pids+=($xvfb)
read -r -t 20 num <"$fifo" || fail "Xvfb did not start"
export DISPLAY=:$num

startStandIn "$sim" --level 10 --exp 12.34 --money 1000
"$mv" --home "$home" 2>"$work/stderr.txt" &
mvpid=$!
pids+=($mvpid)
logging() { debugLog "$home" | grep -q 'Log AutoStart'; }
waitFor 20 logging || fail "logging did not start"
sleep 1
kill "$xvfb"
ended() { ! kill -0 "$mvpid" 2>/dev/null; }
waitFor 10 ended || fail "the program did not end"
status=0
wait "$mvpid" || status=$?
[ "$status" = 1 ] || fail "exit status $status"

# The lost display, then the closing lines and nothing after them.
debugLog "$home" | withoutStamps >"$work/debug.txt"
lost=$(grep -nxF 'Display Connection Lost' "$work/debug.txt" | cut -d: -f1 || true)
[ -n "$lost" ] || fail "no lost-display line: $(tail -5 "$work/debug.txt")"
[ "$(sed -n "$((lost + 1))p" "$work/debug.txt")" = 'End of the Program ' ] ||
    fail "no closing line after the lost display: $(tail -n +"$lost" "$work/debug.txt")"
[ "$(sed -n "$((lost + 2))p" "$work/debug.txt")" = 'OperatingInformation' ] ||
    fail "no operating information after the closing line"
grep -v '^$' "$work/debug.txt" | tail -1 | grep -q '^　　Available Physical Memory' ||
    fail "the closing lines are not the last: $(tail -3 "$work/debug.txt")"
echo "PASS"
