#!/usr/bin/env bash
# The options dialog end to end: "設定" from the keyboard, the capture period changed through
# the numeric input and saved (one line of the file changes), "読 込", the level-up/death
# watch started only by "戻 る", and "初期化" writing the default file. The file is a link into
# a synced folder: every save writes the file it names, and the link stays.
#   options.sh MIRVALTO KARVU_SIM MIRVALTO_CONFIG DEFAULT_FILE WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 sim=$2 config=$3 golden=$4 work=$5

freshHome "$work" "$config" AutoStart=1 StartDelay=0 DoHLInterval=200
mkdir "$work/synced"
mv "$home/MV2KConfig.ini" "$work/synced/"
ln -s ../synced/MV2KConfig.ini "$home/MV2KConfig.ini"

startStandIn "$sim" --level 10 --exp 12.34 --money 1000 --control "$work/sim.fifo"
"$mv" --home "$home" &
mvpid=$!
pids+=($mvpid)
waitFor 10 windowId "$mainTitle" || fail "no main window"
main=$(windowId "$mainTitle")
waitFor 10 logged 'Program StartUp Complete ' || fail "the start did not complete"

# "設定" is the second entry of the menu bar.
optionClicked() { logged 'Click : Option '; }
menuCommand "$main" optionClicked Right Return || fail "設定 did not run"
waitFor 10 windowId '^オプション$' || fail "no options dialog"
options=$(windowId '^オプション$')
# Both dialogs ask the window manager for a dialog's frame: the window type, the Motif hints
# (moving the only function; border and title the only decorations, no window boxes), and
# transient for the main window.
dialogFrame() {
    local props
    props=$(xprop -id "$1" _NET_WM_WINDOW_TYPE _MOTIF_WM_HINTS WM_TRANSIENT_FOR)
    grep -qx '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$props" &&
        grep -qx '_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x4, 0xa, 0x0, 0x0' <<<"$props" &&
        grep -q '^WM_TRANSIENT_FOR(WINDOW): window id # 0x' <<<"$props" ||
        fail "not framed as a dialog: $props"
}
dialogFrame "$options"
# The four buttons on top, by their places in the dialog.
click() {
    xdotool windowactivate --sync "$options"
    xdotool mousemove --window "$options" "$1" 20 click 1
}
cmdInit=38 cmdLoad=410 cmdSave=474 cmdEnd=538

# The capture period: past the four buttons and the tabs lies its number; Enter opens the
# input, Enter moves to "決 定", Enter confirms.
# The file as the program writes it (the helper that made it leaves the title out) first.
file="$home/MV2KConfig.ini"
click $cmdSave
waitFor 10 logged 'Saving ConfigFile ･･･ End ' || fail "保 存 did not save"
cp "$file" "$work/before.ini"
xdotool windowactivate --sync "$options"
# The click left the focus on "保 存": "戻 る", the tabs, then the number.
xdotool key --clearmodifiers Tab Tab Tab Return
waitFor 10 windowId '^設定値入力$' || fail "no numeric input"
input=$(windowId '^設定値入力$')
dialogFrame "$input"
# A window manager that offers a minimise box anyway: minimising the modal input would take
# the whole family of windows with it. It comes back at once, and its family with it.
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
allShown() { viewable "$input" && viewable "$options" && viewable "$main"; }
xdotool windowminimize "$input"
sleep 0.5
waitFor 5 allShown || fail "a minimised input left the program's windows hidden"
xdotool windowactivate --sync "$input"
xdotool type --delay 50 '30'
xdotool key --clearmodifiers Return Return
waitFor 5 sh -c "! xdotool search --onlyvisible --name '^設定値入力$'" || fail "the input stayed open"
click $cmdSave
savedTwice() { [ "$(debugLog "$home" | withoutStamps | grep -cxF 'Saving ConfigFile ･･･ End ')" = 2 ]; }
waitFor 10 savedTwice || fail "保 存 did not save again"
# Exactly the capture period's line, and nothing else, byte for byte.
changes=$(diff "$work/before.ini" "$file" || true)
[ "$(printf '%s\n' "$changes" | head -1)" = "6c6" ] || fail "the file changed elsewhere: $changes"
[ "$(printf '%s\n' "$changes" | grep -c '^[<>]')" = 2 ] || fail "more than one line changed: $changes"
printf '%s\n' "$changes" | grep -q '^>      30 ,  ' || fail "the new period is not in the file: $changes"
[ -L "$file" ] || fail "the link was replaced by a file"

# The watch switched on by "読 込" from a file that has it on does not run before "戻 る".
"$config" "$home" AutoStart=1 StartDelay=0 DoHLInterval=200 DoHLCheckExec=1
click $cmdLoad
waitFor 10 logged 'Loading ConfigFile ･･･ End ' || fail "読 込 did not load"
shots() { find "$home/ss" -name 'LvUP*' 2>/dev/null | wc -l; }
riseAndFall() {
    gameInFront
    echo "gain exp 0.50" >"$work/sim.fifo"
    sleep 1
    gameInFront
    echo "levelup" >"$work/sim.fifo"
}
riseAndFall
sleep 2
[ "$(shots)" = 0 ] || fail "the watch ran before 戻 る"
click $cmdEnd
waitFor 5 sh -c "! xdotool search --onlyvisible --name '^オプション$'" || fail "戻 る did not hide the dialog"
watchShot() { gameInFront; [ "$(shots)" -ge 4 ]; }
riseAndFall
waitFor 20 watchShot || fail "the watch did not run after 戻 る"
waitFor 10 logged 'DEAD OR HAPPY LIVE Print Screen ･･･ End ' || fail "no watch line in the debug log"

# "初期化", answered Yes, then full screen and OK: the default file.
optionClickedTwice() { [ "$(debugLog "$home" | withoutStamps | grep -cxF 'Click : Option ')" -ge 2 ]; }
menuCommand "$main" optionClickedTwice Right Return || fail "設定 did not run again"
waitFor 10 windowId '^オプション$' || fail "the options dialog did not come back"
# Enter in "ファイル名", six times: no question, the file byte for byte as it was. The box lies
# 150, 168 into the dialog; copying its text shows that the click gave it the focus.
cp "$file" "$work/before-enter.ini"
xdotool windowactivate --sync "$options"
xdotool mousemove --window "$options" 150 168 click 1
xdotool key --clearmodifiers ctrl+a ctrl+c
sleep 0.3
[ "$(xclip -o -selection clipboard)" = 給与明細 ] || fail "the click missed the file-name box"
for _ in 1 2 3 4 5 6; do
    xdotool key --clearmodifiers Return
    sleep 0.3
    [ -z "$(windowId '^設定ファイル変更$')" ] || fail "Enter in the file-name box asked to reset"
done
cmp "$work/before-enter.ini" "$file" || fail "Enter in the file-name box changed the file"
# A comma typed there is refused with a message; "保 存" then writes the name without it, and
# the file's other lines as they were.
xdotool key --clearmodifiers End a comma
waitFor 5 windowId '^入力チェック$' || fail "the comma was not refused"
xdotool windowactivate --sync "$(windowId '^入力チェック$')"
xdotool key --clearmodifiers Return
waitFor 5 sh -c "! xdotool search --onlyvisible --name '^入力チェック$'" || fail "the refusal stayed"
xdotool windowactivate --sync "$options"
xdotool key --clearmodifiers b
click $cmdSave
savedThrice() { [ "$(debugLog "$home" | withoutStamps | grep -cxF 'Saving ConfigFile ･･･ End ')" = 3 ]; }
waitFor 10 savedThrice || fail "保 存 did not save the name"
# The title line aside: the helper that wrote the file before leaves it out.
asText() { tail -n +2 "$1" | iconv -f CP932 -t UTF-8; }
changes=$(diff <(asText "$work/before-enter.ini") <(asText "$file") || true)
[ "$(printf '%s\n' "$changes" | grep -c '^[<>]')" = 2 ] || fail "not the name's line alone: $changes"
printf '%s\n' "$changes" | grep -q '^> .* , 給与明細ab , ' || fail "the name is not 給与明細ab: $changes"
click $cmdInit
# answer BOX: Enter on the box's first button (Yes, OK) once the box is up.
answer() {
    waitFor 10 windowId "^$1\$" || fail "no box $1"
    xdotool windowactivate --sync "$(windowId "^$1\$")"
    xdotool key --clearmodifiers Return
    sleep 0.5
}
answer '設定ファイル変更'
answer '検査領域追従選択'
answer '検査領域追従選択'
waitFor 10 logged 'Initializing ConfigFile ･･･ End ' || fail "初期化 did not complete"
{
    printf 'Mirvalto  for KARVU Client 2.0    Ver.2.20\r\n'
    tail -n +2 "$golden" | sed "s#@PROGRAM_FOLDER@#$home#"
} >"$work/default.ini"
cmp "$work/default.ini" "$work/synced/MV2KConfig.ini" || fail "初期化 did not write the default file"
[ -L "$file" ] || fail "初期化 replaced the link by a file"

endClicked() { logged 'Click : END '; }
menuCommand "$main" endClicked Return Down Return || fail "終了 did not run"
waitFor 10 sh -c "! kill -0 $mvpid" || fail "the program did not end"
echo "PASS"
