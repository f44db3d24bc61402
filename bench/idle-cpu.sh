#!/usr/bin/env bash
# The program's CPU time while it sits idle beside the stand-in, logging with the capture
# period far away, with gestures on or off, and with the level-up watch reading the game every
# WATCH_MS milliseconds (0 or left out: the watch off). Run it under scripts/with-display
# --private.
#   idle-cpu.sh MIRVALTO KARVU_SIM MIRVALTO_CONFIG GESTURE(0|1) SECONDS WORKDIR [WATCH_MS]
set -euo pipefail
mv=$1 sim=$2 config=$3 gesture=$4 seconds=$5 work=$6 watch=${7:-0}
rm -rf "$work"
mkdir -p "$work/home"
watchOn=0
[ "$watch" -gt 0 ] && watchOn=1
"$config" "$work/home" AutoStart=1 StartDelay=0 CaptureInterval=60 Graph=1 Gesture="$gesture" \
    DoHLCheckExec="$watchOn" DoHLInterval="$((watch > 0 ? watch : 1000))"
"$sim" &
simpid=$!
"$mv" --home "$work/home" &
mvpid=$!
trap 'kill $mvpid $simpid 2>/dev/null || true' EXIT
# The start-up, the first capture (15 s after the start) and its drawing are not idle time.
sleep 25
# The watch reads only while the game is in front.
game=$(xdotool search --name '^KARVU Client 2\.0$' | head -1)
xdotool windowactivate --sync "$game"
ticks() { awk '{print $14 + $15}' "/proc/$mvpid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
[ "$(xdotool getactivewindow)" = "$game" ] || echo "the game lost the front meanwhile" >&2
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v g="$gesture" -v w="$watch" 'BEGIN {
    printf "gestures %s, watch every %s ms: %d ticks of 1/%d s in %d s = %.4f %% of a core\n",
        g, w, t, hz, s, 100 * t / hz / s }'
