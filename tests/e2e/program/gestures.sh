#!/usr/bin/env bash
# Mouse-button gestures made on the stand-in while it has the focus: XTest clicks (not sent
# events) L R L L suspend the logging, L R L R resume it, both buttons twice take a screenshot;
# the stand-in gets every click, since nothing is grabbed.
#   gestures.sh MIRVALTO KARVU_SIM MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 sim=$2 config=$3 work=$4

freshHome "$work" "$config" AutoStart=1 StartDelay=0 Graph=0 Gesture=1 GestureTime=1000 \
    BeepBeep=0 SaveFormat=.bmp

buttons=$work/buttons.txt
startStandIn "$sim" --level 10 --exp 12.34 --money 1000 --button-log "$buttons"

"$mv" --home "$home" &
mvpid=$!
pids+=($mvpid)
mainShown() { xdotool search --onlyvisible --name "$mainTitle"; }
waitFor 20 mainShown || fail "no main window"
main=$(mainShown | head -1)
waitFor 10 logged 'Mouse Events Acquire ･･･ Successfull ' || fail "the mouse was not acquired"
waitFor 10 logged 'Log AutoStart ･･･ ' || fail "logging did not start"

# The clicks land in the middle of the stand-in's client area, with the stand-in in front.
read -r gx gy < <(xwininfo -id "$game" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
presses() { grep -c "^press $1$" "$buttons" 2>/dev/null || true; }
expectedLeft=0 expectedRight=0
# gesture CLICKS...: the stand-in in front and under the pointer, then the clicks in one go
# (L, R, or B for both buttons pressed and released together).
gesture() {
    xdotool windowactivate --sync "$game"
    xdotool mousemove --sync $((gx + 400)) $((gy + 300))
    # More than GestureTime after anything before, so the gesture starts on its own.
    sleep 1.1
    local args=()
    for c in "$@"; do
        case $c in
            L) args+=(click 1); expectedLeft=$((expectedLeft + 1)) ;;
            R) args+=(click 3); expectedRight=$((expectedRight + 1)) ;;
            B) args+=(mousedown 1 mousedown 3 mouseup 1 mouseup 3)
               expectedLeft=$((expectedLeft + 1)) expectedRight=$((expectedRight + 1)) ;;
        esac
    done
    xdotool "${args[@]}"
}
# The stand-in received every click of the gestures so far.
allReceived() { [ "$(presses 1)" = "$expectedLeft" ] && [ "$(presses 3)" = "$expectedRight" ]; }

# The temporary-stop button, red while suspended (the graph is off: nothing else is red): the
# pixels of its corner of the main window whose red stands well above green and blue. The
# style shades the red, so no exact colour is asked for.
redPixels() {
    import -window "$main" "$work/main.png" 2>/dev/null
    convert "$work/main.png" -crop 100x200+0+0 +repage -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 && $3 - $4 > 80 && $3 - $5 > 80 {n++} END {print n + 0}'
}
[ "$(redPixels)" = 0 ] || fail "the temporary-stop button is red before any gesture"

logBoxHas() { copyLogBox "$main" >"$work/logbox.txt" && grep -qxF "$1" "$work/logbox.txt"; }

gesture L R L L
waitFor 5 logged 'Suspend Mode On ' || fail "L R L L did not suspend"
waitFor 5 allReceived || fail "the stand-in got $(presses 1) left and $(presses 3) right presses of $expectedLeft and $expectedRight"
suspended() { [ "$(redPixels)" -ge 500 ]; }
waitFor 5 suspended || fail "the temporary-stop button is not red after L R L L"
waitFor 10 logBoxHas 'マウスジェスチャ：時給測定一時停止' || fail "no suspend line in the log box"

gesture L R L R
waitFor 15 logged 'Suspend Mode Off ' || fail "L R L R did not resume"
waitFor 5 allReceived || fail "the stand-in got $(presses 1) left and $(presses 3) right presses of $expectedLeft and $expectedRight"
resumed() { [ "$(redPixels)" = 0 ]; }
waitFor 5 resumed || fail "the temporary-stop button is still red after L R L R"

shots() { find "$home/ss" -name 'PrtScr_*.bmp' 2>/dev/null | wc -l; }
gesture B B
oneShot() { [ "$(shots)" = 1 ]; }
waitFor 10 oneShot || fail "both buttons twice left $(shots) PrtScr files"
waitFor 5 allReceived || fail "the stand-in got $(presses 1) left and $(presses 3) right presses of $expectedLeft and $expectedRight"
waitFor 5 logged 'OnLine Print Screen ･･･ End ' || fail "no print screen line"

echo "PASS"
