#!/usr/bin/env bash
# The program's CPU time while it sits idle beside the stand-in, logging with the capture
# period far away, with gestures on or off. Run it under scripts/with-display --private.
#   idle-cpu.sh MIRVALTO KARVU_SIM MIRVALTO_CONFIG GESTURE(0|1) SECONDS WORKDIR
set -euo pipefail
mv=$1 sim=$2 config=$3 gesture=$4 seconds=$5 work=$6
rm -rf "$work"
mkdir -p "$work/home"
"$config" "$work/home" AutoStart=1 StartDelay=0 CaptureInterval=60 Graph=1 Gesture="$gesture"
"$sim" &
simpid=$!
"$mv" --home "$work/home" &
mvpid=$!
trap 'kill $mvpid $simpid 2>/dev/null || true' EXIT
# The start-up, the first capture (15 s after the start) and its drawing are not idle time.
sleep 25
ticks() { awk '{print $14 + $15}' "/proc/$mvpid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v g="$gesture" 'BEGIN {
    printf "gestures %s: %d ticks of 1/%d s in %d s = %.4f %% of a core\n", g, t, hz, s, 100 * t / hz / s }'
