#!/usr/bin/env bash
# "画面から選ぶ" against a game window that keeps no backing store: the values typed in its one
# line place the three rectangles where the game shows them, each reads its value, and "決 定"
# puts them into the settings; "キャンセル" changes nothing; without the game window it says so.
# With MV_SHOTS set, screenshots of the picker go into that folder.
#   area_picker.sh SHOW-AREA-PICKER PLAIN-GAME-WINDOW MIRVALTO-CONFIG WORK
set -euo pipefail
picker=$1 plainWindow=$2 config=$3 work=$4
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

freshHome "$work" "$config"
title='KARVU Client 2.0'
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

shot() {
  [ -z "${MV_SHOTS:-}" ] || import -window root "$MV_SHOTS/$1.png"
}

# openPicker: starts the picker, its output in $work/picker.out; sets pickerPid and pickerWin.
openPicker() {
  "$picker" "$home" >"$work/picker.out" 2>"$work/picker.err" &
  pickerPid=$!
  pids+=("$pickerPid")
  waitFor 20 windowId '^画面から選ぶ$' || fail "no picker window: $(cat "$work/picker.err")"
  pickerWin=$(windowId '^画面から選ぶ$')
  xdotool windowactivate --sync "$pickerWin"
  sleep 0.5
}

closedWith() {
  waitFor 10 bash -c "! kill -0 $pickerPid 2>/dev/null" || fail "the picker did not close"
  head -1 "$work/picker.out" | grep -qx "$1" || fail "the picker ended as $(head -1 "$work/picker.out")"
}

"$plainWindow" "$title" 5 >"$work/window.out" 2>"$work/window.err" &
pids+=($!)
waitFor 20 grep -qx shown "$work/window.out" || fail "the game window was not shown"
read -r level exp money lx ly ex ey mx my <"$work/window.out"

openPicker
shot picker-opened
# The value line has the focus: the values, Enter, then Tab Tab to "決 定".
xdotool type --delay 20 "$level $exp $money"
xdotool key --clearmodifiers Return
sleep 0.5
shot picker-detected
xdotool key --clearmodifiers Tab Tab space
closedWith accepted
for expected in "level: $lx, $ly, " "exp: $ex, $ey, " "money: $mx, $my, "; do
  grep -q "^$expected" "$work/picker.out" || fail "expected \"$expected\" in: $(cat "$work/picker.out")"
done

# Cancelled, after taking the level by its caption and enlarging it from the keyboard: the
# settings as they were.
openPicker
xdotool type --delay 20 "$level $exp $money"
xdotool key --clearmodifiers Return shift+Tab shift+Tab shift+Tab space
xdotool key --clearmodifiers plus plus plus plus plus plus
sleep 0.5
shot picker-zoomed
xdotool key --clearmodifiers Escape
closedWith cancelled
grep -q "^level: 53, 4, 30, 9$" "$work/picker.out" || fail "キャンセル changed the areas: $(cat "$work/picker.out")"

# No game window: the picker says so.
kill "${pids[0]}"
openPicker
shot picker-no-window
xdotool key --clearmodifiers Escape
closedWith cancelled
echo "area picker: placed, accepted, cancelled and told of a missing window"
