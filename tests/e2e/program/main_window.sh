#!/usr/bin/env bash
# Mirvalto measures the stand-in end to end: the log box, the rate log, the graph, the popup
# when the game goes away, its refused close, "停止" and "終了".
#   main_window.sh MIRVALTO KARVU_SIM MIRVALTO_CONFIG RENDER_POPUP WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 sim=$2 config=$3 render=$4 work=$5

freshHome "$work" "$config" CaptureInterval=0 AutoStart=1 StartDelay=0 Graph=1
startStandIn "$sim" --level 10 --exp 12.34 --money 1000 --control "$work/sim.fifo"

start=$(date +%s%N)
"$mv" --home "$home" &
mvpid=$!
pids+=($mvpid)
main=""
for _ in $(seq 500); do
    main=$(xdotool search --onlyvisible --name "$mainTitle" 2>/dev/null | head -1 || true)
    [ -n "$main" ] && break
    sleep 0.02
done
[ -n "$main" ] || fail "no main window"
shown=$(date +%s%N)
echo "startup to window shown: $(((shown - start) / 1000000)) ms"

# Captures need the game in front, so the test keeps it there while it waits.
# One file a month: the save file's name, the year and the month.
ratelog=$(date +"$home/log/給与明細%Y%m月.txt")
rateLogWritten() { gameInFront; test -s "$ratelog"; }
waitFor 45 rateLogWritten || fail "no rate log after the first capture"
echo "gain exp 0.50" >"$work/sim.fifo"
recordCount() { iconv -f CP932 -t UTF-8 "$ratelog" | grep -c '^ *[0-9][0-9]/' || true; }
hasRecord() { gameInFront; [ "$(recordCount)" -ge 1 ]; }
waitFor 30 hasRecord || fail "no rate record after the experience rose"
# The file: its header, then the one record with the level, the experience now, its gain and
# the hourly rate.
iconv -f CP932 -t UTF-8 "$ratelog" | tr -d '\r' >"$work/ratelog.txt"
[ "$(sed -n 1p "$work/ratelog.txt")" = \
    ' 月日 時刻      Lv         Exp             両          獲得Exp           獲得両      経過(分)   Exp時給(%)      両時給(k) ' ] ||
    fail "rate log header: $(sed -n 1p "$work/ratelog.txt")"
sed -n 2p "$work/ratelog.txt" | grep -qE '^[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2} +10 +12\.84 +0 +0\.50 +0 +[0-9]+\.[0-9] +[0-9]+\.[0-9]{2} +0\.00 $' ||
    fail "rate record: $(sed -n 2p "$work/ratelog.txt")"
echo "resident memory while logging: $(awk '/VmRSS/ {print $2, $3}' /proc/$mvpid/status)"

# The graph draws the experience rate in pure blue.
import -window "$main" "$work/logging.png"
blue=$(convert "$work/logging.png" -crop +480+0 +repage txt:- | grep -c '#0000FF' || true)
[ "$blue" -ge 5 ] || fail "no blue curve in the graph ($blue pixels)"

# The game goes away: the next tick shows the popup. What it says is told by its ink, which
# must be the same as the popup's drawn off screen with that text.
"$render" "$work/expect-message.png" 'KARVU Client 2.0が起動していません' 14 2>/dev/null
"$render" "$work/expect-protest.png" '閉じないでください。' 14 2>/dev/null
ink() { convert "$1" -colorspace Gray -trim +repage "$2"; }
ink "$work/expect-message.png" "$work/ink-message.png"
ink "$work/expect-protest.png" "$work/ink-protest.png"
popupSays() {
    import -window "$popup" "$work/popup.png" 2>/dev/null &&
        ink "$work/popup.png" "$work/ink-popup.png" &&
        [ "$(compare -metric AE -fuzz 5% "$work/ink-popup.png" "$work/ink-$1.png" null: 2>&1)" = 0 ]
}
echo close >"$work/sim.fifo"
waitFor 25 windowId '^エラー$' || fail "no popup after the game closed"
popup=$(windowId '^エラー$')
waitFor 5 popupSays message || fail "the popup does not say that the game is not running"
xdotool windowactivate --sync "$popup"
xdotool key --clearmodifiers alt+F4
waitFor 3 popupSays protest || fail "no protest on the close"
waitFor 5 popupSays message || fail "the message did not return"
[ -n "$(windowId '^エラー$')" ] || fail "the popup closed on the user's close"

# "停止" (past "設定"; "開始" is disabled while logging) writes the summary.
stopClicked() { logged 'Click : Stop '; }
menuCommand "$main" stopClicked Right Right Return || fail "停止 did not run"
summaryCopied() { copyLogBox "$main" >"$work/logbox.txt" && grep -q '^ 経過: ' "$work/logbox.txt"; }
waitFor 10 summaryCopied || fail "no summary after 停止"
grep -qF ' 月日 時刻    Lv    獲得Exp         獲得両   経過    Exp時給      両時給 ' \
    "$work/logbox.txt" || fail "no header in the log box"
grep -qE '^[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2} +10 +12\.34 ％ +-1 $' "$work/logbox.txt" ||
    fail "no first line in the log box"
grep -qE '^[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2} +10 +0\.50 ％ +0 ' "$work/logbox.txt" ||
    fail "no measurement line in the log box"

# "終了": the entry of "ファイル" after "パターン保存".
endClicked() { logged 'Click : END '; }
menuCommand "$main" endClicked Return Down Return || fail "終了 did not run"
status=0
waitFor 10 sh -c "! kill -0 $mvpid" || fail "the program did not end"
wait "$mvpid" || status=$?
[ "$status" = 0 ] || fail "exit status $status"
debugLog "$home" | withoutStamps >"$work/debug.txt"
order=$(grep -E '^(Click : Stop |Loging Stop|Click : END |Closing Program |End of the Program |OperatingInformation)' \
    "$work/debug.txt")
expected=$'Click : Stop \nLoging Stop ･･･ End \nClick : END \nClosing Program ･･･ \nEnd of the Program \nOperatingInformation'
[ "$order" = "$expected" ] || fail "closing lines out of order: $order"
grep -v "^$" "$work/debug.txt" | tail -n 1 | grep -q 'Available Physical Memory' ||
    fail "the debug log does not end with the memory line"
echo "PASS"
