#!/usr/bin/env bash
# "ツール" → "記録を見る" over rate logs of the last days: the window's table, copied with
# Ctrl+C, holds the days --history prints; Ctrl+S ("画像保存") writes the chart into ss/.
#   history.sh MIRVALTO MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 config=$2 work=$3

freshHome "$work" "$config" AutoStart=0
mkdir -p "$home/log"
header=' 月日 時刻      Lv         Exp             両          獲得Exp           獲得両      経過(分)   Exp時給(%)      両時給(k) '
# record STAMP LEVEL EXP GAIN MONEYGAIN: one record of the text form.
record() {
    printf '%s  %6s  %11s  %16s  %11s  %17s  %9s  %13s  %14s\r\n' "$1" " $2 " " $3 " " 1,000 " \
        " $4 " " $5 " " 6.0 " " 1.00 " " 1.00 "
}
for back in 2 1 0; do
    day=$(date -d "-$back day" +%Y%m%d)
    file="$home/log/給与明細${day:0:6}月.txt"
    [ -f "$file" ] || printf '%s\r\n' "$header" | iconv -f UTF-8 -t CP932 >"$file"
    record "${day:4:2}/${day:6:2} 20:00" 10 "$((back + 50)).00" "0.50" 1,200 >>"$file"
    record "${day:4:2}/${day:6:2} 20:06" 11 "$((back + 1)).00" "-$((49)).00" 300 >>"$file"
    echo "garbage" >>"$file"
done
expected=$("$mv" --history --home "$home" 2>"$work/history.err")
[ "$(wc -l <<<"$expected")" = 4 ] || fail "--history: $expected"
# One garbage line a day, told per file (the days may lie in two months).
skipped=$(grep -oE '[0-9]+ lines? skipped' "$work/history.err" | awk '{ n += $1 } END { print n + 0 }')
[ "$skipped" = 3 ] || fail "not three skipped lines told: $(cat "$work/history.err")"

"$mv" --home "$home" &
pids+=($!)
trap endPrograms EXIT
waitFor 20 windowId "$mainTitle" || fail "no main window"
main=$(windowId "$mainTitle")
waitFor 20 logged 'Program StartUp Complete ' || fail "the program did not finish its start"
# "記録を見る", the entry above "プリントスクリーン" at the end of "ツール".
historyClicked() { logged 'Click : History '; }
menuCommand "$main" historyClicked Left Left Return Up Up Return || fail "記録を見る did not run"
waitFor 10 windowId '^記録を見る$' || fail "no history window"
history=$(windowId '^記録を見る$')

# The days with records, as the copied table has them, are the lines --history prints.
copied() {
    xdotool windowactivate --sync "$history"
    xdotool key --clearmodifiers ctrl+c
    sleep 0.3
    xclip -o -selection clipboard | tr -d '\r' | awk -F'\t' 'NR == 1 || $2 != "0.0"'
}
sameAsHistory() { [ "$(copied)" = "$expected" ]; }
waitFor 10 sameAsHistory || fail "the table differs from --history: $(copied)"

xdotool windowactivate --sync "$history"
xdotool key --clearmodifiers ctrl+s
saved() { ls "$home/ss" | grep -qE '^History_[0-9]{14}\.png$'; }
waitFor 10 saved || fail "no chart image in ss/: $(ls "$home/ss" 2>&1)"
size=$(identify -format '%w %h' "$home"/ss/History_*.png)
read -r width height <<<"$size"
[ "$width" -ge 480 ] && [ "$height" -ge 200 ] || fail "the chart image is $size"
# The main window goes on as it was: the history window does not hold it.
xdotool windowactivate --sync "$main"
endClicked() { logged 'Click : END '; }
menuCommand "$main" endClicked Return Down Return || fail "終了 did not run"
