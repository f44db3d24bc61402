#!/usr/bin/env bash
# The overlay over a game window of our own: with Overlay=1, while logging, it lies inside the
# game's client area, lets a click at its centre through to the game, takes no focus and
# follows the game when it moves; with the default settings there is none. The readings of
# the three areas and a level-up's four shots are the same with it as without it.
#   overlay.sh MIRVALTO PLAIN_GAME_WINDOW MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 plain=$2 config=$3 work=$4
freshWork "$work"

# run NAME [MIRVALTO.INI LINE]: the game showing level 123, 40.50 % and 1,234,567 at 0, 100, the
# program logging beside it with the watch on, its own folder work/NAME; the program's pid in
# program, the game's window in game. The game's experience changes with "exp EXP" on fd 7.
run() {
    freshHome "$work/$1" "$config" CaptureInterval=0 AutoStart=1 StartDelay=0 DoHLCheckExec=1 \
        DoHLInterval=200 MoneyScan=1 SaveFormat=.bmp
    [ -z "${2:-}" ] || printf '%s\r\n' "$2" >"$home/Mirvalto.ini"
    rm -f "$work/game.in"
    mkfifo "$work/game.in"
    "$plain" 'KARVU Client 2.0' --shows 123 40.50 1234567 --at 0 100 <"$work/game.in" \
        >"$work/game.out" &
    pids+=($!)
    gamePid=$!
    exec 7>"$work/game.in"
    waitFor 10 grep -qx shown "$work/game.out" || fail "the game window did not show"
    game=$(windowId '^KARVU Client 2\.0$')
    gameInFront
    "$mv" --home "$home" &
    program=$!
    pids+=($program)
    waitFor 20 windowId "$mainTitle" || fail "no main window"
    waitFor 10 logged 'Log AutoStart ･･･ ' || fail "logging did not start"
    gameInFront
}

# endRun: the program ended as the session ends it, and the game with it.
endRun() {
    kill "$program"
    waitFor 10 bash -c "! kill -0 $program 2>/dev/null" || fail "the program did not end"
    exec 7>&-
    kill "$gamePid" 2>/dev/null || true
    wait "$gamePid" 2>/dev/null || true
}

overlayId() { windowId '^Mirvalto overlay$'; }
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
# geometry WINDOW: "LEFT TOP WIDTH HEIGHT" on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
# overlayInside: the overlay shown, inside the game's client area, in its top-right corner.
overlayInside() {
    local o g
    o=$(overlayId)
    [ -n "$o" ] && viewable "$o" || return 1
    read -r ox oy ow oh <<<"$(geometry "$o")"
    read -r gx gy gw gh <<<"$(geometry "$game")"
    [ "$ox" -ge "$gx" ] && [ "$oy" -ge "$gy" ] && [ $((ox + ow)) -le $((gx + gw)) ] &&
        [ $((oy + oh)) -le $((gy + gh)) ] && [ $((gx + gw - ox - ow)) -lt 20 ] &&
        [ $((oy - gy)) -lt 20 ]
}

# levelUp NAME: a rise the watch sees, then the fall of a level-up: its four shots, copied to
# work/NAME-a.bmp ... -d.bmp.
levelUp() {
    echo 'exp 40.60' >&7
    waitFor 5 grep -qx 'showing 40.60%' "$work/game.out" || fail "the game did not show 40.60 %"
    sleep 1.5
    gameInFront
    [ "$1" = off ] || waitFor 5 overlayInside || fail "no overlay before the level-up"
    echo 'exp 5.00' >&7
    fourShots() { [ "$(ls "$home/ss" 2>/dev/null | grep -cE '^LvUP_[0-9]{14}_[abcd]\.bmp$')" = 4 ]; }
    waitFor 10 fourShots || fail "no four shots: $(ls "$home/ss" 2>&1)"
    sleep 0.5  # the writer's last file
    for c in a b c d; do cp "$home"/ss/LvUP_*_"$c".bmp "$work/$1-$c.bmp"; done
}

readAreas() { "$mv" --read --home "$home" 2>&1; }

# Default settings: no overlay window at all while logging.
run off
sleep 1
[ -z "$(overlayId)" ] || fail "an overlay with the default settings"
grep -qx 'Overlay=0' <(tr -d '\r' <"$home/Mirvalto.ini") || fail "Overlay=0 not written"
readAreas >"$work/read-off.txt"
levelUp off
endRun

run on Overlay=1
waitFor 5 overlayInside || fail "the overlay is not in the game's corner: $(geometry "$(overlayId)")"
readAreas >"$work/read-on.txt"
diff "$work/read-off.txt" "$work/read-on.txt" || fail "the readings differ with the overlay"
grep -qx 'level: 123' "$work/read-on.txt" || fail "read: $(cat "$work/read-on.txt")"
levelUp on
for c in a b c d; do
    cmp -s "$work/off-$c.bmp" "$work/on-$c.bmp" || fail "shot $c differs with the overlay"
done
waitFor 5 overlayInside || fail "the overlay did not come back after the shots"

# A click at its centre reaches the game, which stays in front.
read -r ox oy ow oh <<<"$(geometry "$(overlayId)")"
read -r gx gy _ _ <<<"$(geometry "$game")"
xdotool mousemove $((ox + ow / 2)) $((oy + oh / 2)) click 1
waitFor 5 grep -qx "click $((ox + ow / 2 - gx)) $((oy + oh / 2 - gy))" "$work/game.out" ||
    fail "the click did not reach the game: $(grep click "$work/game.out" || true)"
[ "$(xdotool getactivewindow)" = "$game" ] || fail "the game lost the focus"

# It follows the game.
xdotool windowmove "$game" 300 200
waitFor 5 overlayInside || fail "the overlay did not follow: $(geometry "$(overlayId)") over $(geometry "$game")"
[ "$(geometry "$game" | cut -d' ' -f1)" -ge 300 ] || fail "the game did not move"

# Gone while the game is minimised, back by itself with the game.
xdotool windowminimize "$game"
hidden() { ! viewable "$(overlayId)"; }
waitFor 5 hidden || fail "the overlay stayed while the game was minimised"
xdotool windowactivate --sync "$game"
waitFor 5 overlayInside || fail "the overlay did not come back with the game"
endRun
echo "PASS"
