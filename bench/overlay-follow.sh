#!/usr/bin/env bash
# How fast the overlay follows the game, and what following costs: a game window of the tests'
# own is moved MOVES times, and each time the time until the overlay lies in the game's new
# top-right corner is taken (min/median/max, in ms; the program promises half a second). Then
# the program's CPU time over SECONDS while logging beside the game, with the overlay on and
# off. Run it under scripts/with-display --private after a build with MIRVALTO_TESTS=ON.
#   bench/overlay-follow.sh BUILD_DIR [MOVES [SECONDS]]
set -euo pipefail
build=$(cd "$1" && pwd)
moves=${2:-20} seconds=${3:-20}
source "$(dirname "$0")/../tests/e2e/program/lib.sh"
mv=$build/src/mirvalto plain=$build/tests/e2e/program/plain-game-window
config=$build/sim/demo/mirvalto-config
work=$build/bench-overlay
freshWork "$work"

"$plain" 'KARVU Client 2.0' --shows 123 40.50 1234567 --at 0 100 >"$work/game.out" &
pids+=($!)
waitFor 10 grep -qx shown "$work/game.out" || fail "the game window did not show"
game=$(windowId '^KARVU Client 2\.0$')

# start OVERLAY: the program logging beside the game; its pid in program.
start() {
    freshHome "$work/$1" "$config" CaptureInterval=60 AutoStart=1 StartDelay=0
    printf 'Overlay=%s\r\n' "$1" >"$home/Mirvalto.ini"
    "$mv" --home "$home" &
    program=$!
    pids+=($program)
    waitFor 20 windowId "$mainTitle" || fail "no main window"
    sleep 2
    gameInFront
}
stop() {
    kill "$program"
    waitFor 10 bash -c "! kill -0 $program 2>/dev/null" || fail "the program did not end"
}
corner() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} END {print x + w, y}'
}
now() { date +%s%3N; }
spread() { sort -n | awk '{v[NR] = $1} END {printf "min %d  median %d  max %d\n", v[1], v[int((NR + 1) / 2)], v[NR]}'; }

start 1
waitFor 5 windowId '^Mirvalto overlay$' || fail "no overlay"
overlay=$(windowId '^Mirvalto overlay$')
for i in $(seq "$moves"); do
    x=$((i % 2 * 200)) y=$((100 + i % 3 * 60))
    xdotool windowmove "$game" "$x" "$y"
    start=$(now)
    read -r gr gt <<<"$(corner "$game")"
    until read -r or ot <<<"$(corner "$overlay")" && [ $((gr - or)) = 8 ] && [ $((ot - gt)) = 8 ] &&
        [ "$(corner "$game")" = "$gr $gt" ]; do
        [ $(($(now) - start)) -lt 5000 ] || fail "the overlay did not follow"
        read -r gr gt <<<"$(corner "$game")"
    done
    echo $(($(now) - start))
done >"$work/follow.txt"
echo "overlay follows a move in (ms, $moves moves): $(spread <"$work/follow.txt")"

ticks() { awk '{print $14 + $15}' "/proc/$program/stat"; }
hz=$(getconf CLK_TCK)
for on in 1 0; do
    [ "$on" = 1 ] || { stop; start 0; }
    gameInFront
    before=$(ticks)
    sleep "$seconds"
    echo "CPU while logging, overlay $([ "$on" = 1 ] && echo on || echo off):" \
        "$(awk -v t=$(($(ticks) - before)) -v hz="$hz" -v s="$seconds" \
            'BEGIN { printf "%.2f %%", 100 * t / hz / s }')"
done
stop
