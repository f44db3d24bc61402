#!/usr/bin/env bash
# read.sh SIM READ WORKDIR: mirvalto-read beside the Windows stand-in under Wine (on the display the
# caller gives): the game's three numbers and exit 0, then, with the game renamed by one
# character, exit 2.
set -euo pipefail
sim=$1
read=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

# Starts the stand-in and waits until its window is up.
start_sim() {
  rm -f "$work/sim.out"
  wine "$sim" "$@" >"$work/sim.out" 2>&1 &
  pid=$!
  for _ in $(seq 200); do
    grep -q ready "$work/sim.out" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "read.sh: the stand-in did not start: $(cat "$work/sim.out")" >&2
  exit 1
}

# A window that was just shown may not be drawn on the screen yet: the reading is asked again
# for a few seconds until it gives what is expected.
check() {  # check EXPECTED_EXIT EXPECTED_OUTPUT
  for _ in $(seq 50); do
    set +e
    out=$(wine "$read" --home 'Z:'"${work//\//\\}" 2>"$work/err" | tr -d '\r')
    code=$?  # mirvalto-read's, with pipefail
    set -e
    [ "$code" != "$1" ] || [ "$out" != "$2" ] || return 0
    sleep 0.2
  done
  echo "read.sh: expected exit $1 and '$2', got exit $code and '$out' ($(cat "$work/err"))" >&2
  exit 1
}

start_sim
check 0 $'level: 125\nexp: 5678\nmoney: 1234567'
kill "$pid"
wait "$pid" 2>/dev/null || true

start_sim --title "KARVU Client 2.1"
check 2 ""
echo "read.sh: read the game window; a renamed one is not found"
