#!/usr/bin/env bash
# The game moved partly off the screen, as a player drags it: a game window of our own that
# keeps no backing store, so that what the screen cuts off is not there to copy. The cut area's
# reading fails (never a shorter number) for --read and for the measurement cycle, and the run
# goes on without a character change, a shot series or a swing of the money.
#   screen_edge.sh MIRVALTO PLAIN_GAME_WINDOW MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 plain=$2 config=$3 work=$4

freshHome "$work" "$config" CaptureInterval=0 AutoStart=1 StartDelay=0 DoHLCheckExec=1 \
    DoHLInterval=200 MoneyScan=1
gamePid=

# showGame EXP: the game at the screen's left edge, 100 px down, showing level 123, EXP and
# money 1,234,567 (a window of its own each time: it cannot change what it shows).
showGame() {
    [ -z "$gamePid" ] || { kill "$gamePid"; wait "$gamePid" 2>/dev/null || true; }
    "$plain" 'KARVU Client 2.0' --shows 123 "$1" 1234567 --at 0 100 >"$work/game.out" &
    gamePid=$!
    pids+=($gamePid)
    waitFor 10 grep -qx shown "$work/game.out" || fail "the game window did not show"
    waitFor 10 windowId '^KARVU Client 2\.0$' || fail "no game window"
    game=$(windowId '^KARVU Client 2\.0$')
    moveGame 0
}

clientLeft() { xwininfo -id "$game" | awk '/Absolute upper-left X:/ {print $4}'; }
clientAt() { [ "$(clientLeft)" = "$1" ]; }
# moveGame X: the game's client area with its left edge at X (the frame is the window
# manager's; the move is corrected by what it made of the first try).
moveGame() {
    xdotool windowmove "$game" "$1" 100
    sleep 0.3
    local off=$(($(clientLeft) - $1))
    [ "$off" = 0 ] || xdotool windowmove "$game" $(($1 - off)) 100
    waitFor 5 clientAt "$1" || fail "the game's client area is at $(clientLeft), not $1"
    gameInFront
}

# The one-shot reading at each place: the cut area reads "-", the others their values.
showGame 40.50
readAt() {
    moveGame "$1"
    local out code=0
    out=$("$mv" --read --home "$home" 2>&1) || code=$?
    out=$(echo "$out" | tr '\n' ' ')
    [ "$out" = "$2" ] || fail "at x = $1: $out, not $2"
    [ "$code" = "$3" ] || fail "at x = $1: exit $code, not $3"
}
readAt 0 'level: 123 exp: 4050 money: 1234567 ' 0
readAt -58 'level: - exp: 4050 money: 1234567 ' 1
readAt -62 'level: - exp: 4050 money: 1234567 ' 1
readAt -300 'level: - exp: - money: 1234567 ' 1
readAt 630 'level: 123 exp: 4050 money: - ' 1
readAt 640 'level: 123 exp: 4050 money: - ' 1
moveGame 0

# Logging on a clock ten times as fast: a capture every second, the watch every 20 ms.
faketime -f '+0 x10' "$mv" --home "$home" &
pids+=($!)
waitFor 20 windowId "$mainTitle" || fail "no main window"
main=$(windowId "$mainTitle")
measured() { gameInFront; logged 'Fast ImageRecognition '; }
waitFor 30 measured || fail "no first measurement"
# A rise that the watch sees: a fall after it would take the four shots.
showGame 40.60
misses() { debugLog "$home" | withoutStamps | grep -c '^ImageRecognition misstep :' || true; }
sleep 3
# holdAt X SECONDS: the game there, kept in front.
holdAt() {
    moveGame "$1"
    local end=$(($(date +%s) + $2))
    while [ "$(date +%s)" -lt "$end" ]; do
        gameInFront
        sleep 0.3
    done
}
before=$(misses)
holdAt -58 4
[ "$(misses)" -gt "$before" ] || fail "no failed reading with the level cut off"
before=$(misses)
holdAt -300 4
[ "$(misses)" -gt "$before" ] || fail "no failed reading with level and experience cut off"
holdAt 640 4
holdAt 0 3

ls "$home/ss" 2>/dev/null | grep -q . && fail "shots were taken: $(ls "$home/ss")"
copyLogBox "$main" >"$work/logbox.txt"
grep -q 'キャラクタチェンジ検出' "$work/logbox.txt" && fail "a character change: $(cat "$work/logbox.txt")"
# 123,456 or 12 read for 1,234,567 would show as a swing of the money.
grep -q '1,111,111' "$work/logbox.txt" && fail "the money swung: $(cat "$work/logbox.txt")"
cat "$work/logbox.txt"
echo "PASS"
