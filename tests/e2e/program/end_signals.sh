#!/usr/bin/env bash
# The session ending the program (SIGTERM at a logout or from kill, SIGINT, SIGHUP) runs the
# closing steps of "終了": the run's summary, then the debug log's closing lines, in order, and
# the program ends successfully.
#   end_signals.sh MIRVALTO MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 config=$2 work=$3

pid=""
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true' EXIT
ended() { ! kill -0 "$pid" 2>/dev/null; }
for signal in TERM INT HUP; do
    freshHome "$work/$signal" "$config" AutoStart=1 StartDelay=0
    # As from a terminal: the background of this script would ignore SIGINT.
    env --default-signal=INT "$mv" --home "$home" &
    pid=$!
    logging() { debugLog "$home" | grep -q 'Log AutoStart'; }
    waitFor 20 logging || fail "SIG$signal: logging did not start"
    # The logging run is under way once its start has gone through the event loop.
    sleep 1
    kill -"$signal" "$pid"
    waitFor 10 ended || fail "SIG$signal did not end the program"
    status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" = 0 ] || fail "SIG$signal: exit status $status"

    debugLog "$home" | withoutStamps >"$work/$signal.txt"
    order=()
    for line in "Received SIG$signal " 'Closing Program ･･･ ' 'Measure Result Data Display Complete ' \
        'End of the Program ' 'OperatingInformation'; do
        n=$(grep -nxF -- "$line" "$work/$signal.txt" | head -1 | cut -d: -f1)
        [ -n "$n" ] || fail "SIG$signal: no \"$line\" in the debug log"
        order+=("$n")
    done
    for i in 1 2 3 4; do
        [ "${order[$((i - 1))]}" -lt "${order[$i]}" ] || fail "SIG$signal: lines out of order: ${order[*]}"
    done
    grep -v '^$' "$work/$signal.txt" | tail -n 1 | grep -q 'Available Physical Memory' ||
        fail "SIG$signal: the environment report was cut short"
done
echo "PASS"
