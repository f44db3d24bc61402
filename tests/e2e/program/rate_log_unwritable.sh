#!/usr/bin/env bash
# A rate log that cannot be written: measuring goes on, the log box and a popup say so once,
# and the first record written afterwards says it recovered. The program's one-minute captures
# come every six seconds: it runs on a clock ten times as fast (libfaketime), from the middle of
# a month, so that the month of its rate log is known.
#   rate_log_unwritable.sh MIRVALTO KARVU_SIM MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 sim=$2 config=$3 work=$4

freshHome "$work" "$config" CaptureInterval=1 AutoStart=1 StartDelay=0
# A file where the rate log's folder goes: no write can succeed, not even as root.
echo "in the way" >"$home/log"
startStandIn "$sim" --level 10 --exp 12.34 --money 1000 --control "$work/sim.fifo"
title='^Mirvalto  for KARVU Client 2\.0    Ver\.2\.20$'
faketime -f '@2026-06-15 12:00:00 x10' "$mv" --home "$home" &
mvpid=$!
pids+=($mvpid)
waitFor 10 windowId "$title" || fail "no main window"
main=$(windowId "$title")

ratelog=$home/log/給与明細202606月.txt
failed="レート記録ファイルに書き込めません : $ratelog"
recovered="レート記録ファイルへの書き込みが回復しました : $ratelog"
trapped() { gameInFront; debugLog "$home" | grep -q 'Error Trap : RateLog'; }
waitFor 20 trapped || fail "the first capture did not try the rate log"
# The popup says it without stopping the program; the game is found, so it is ours.
waitFor 5 windowId '^エラー$' || fail "no popup"
kill -0 "$mvpid" || fail "the program ended"
copyLogBox "$main" >"$work/box1.txt"
[ "$(grep -cxF "$failed" "$work/box1.txt")" = 1 ] || fail "the log box: $(cat "$work/box1.txt")"

rm "$home/log"
echo "gain exp 0.50" >"$work/sim.fifo"
recordWritten() {
    gameInFront
    [ -s "$ratelog" ] && iconv -f CP932 -t UTF-8 "$ratelog" | grep -q '^ *[0-9][0-9]/'
}
waitFor 30 recordWritten || fail "no record once the folder could be made"
sleep 0.5
copyLogBox "$main" >"$work/box2.txt"
[ "$(grep -cxF "$failed" "$work/box2.txt")" = 1 ] || fail "the failure was told again"
[ "$(grep -cxF "$recovered" "$work/box2.txt")" = 1 ] || fail "no recovery line: $(cat "$work/box2.txt")"
# The failure comes before the recovery.
f=$(grep -nxF "$failed" "$work/box2.txt" | cut -d: -f1)
r=$(grep -nxF "$recovered" "$work/box2.txt" | cut -d: -f1)
[ "$f" -lt "$r" ] || fail "recovery line before the failure"
echo "PASS"
