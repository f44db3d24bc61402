#!/usr/bin/env bash
# A second start in the same program folder is refused with its message box, and the running
# program's debug logs stay byte for byte as they were.
#   second_start.sh MIRVALTO MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 config=$2 work=$3

freshHome "$work" "$config" AutoStart=0
# An earlier run's log, which the first start keeps as the backup.
printf '2007/03/08 10:00:00 earlier run\r\n' >"$home/debug.txt"

"$mv" --home "$home" &
first=$!
pids+=($first)
waitFor 10 windowId "$mainTitle" || fail "no main window"
# The window manager's first resizes are logged too: wait until the log has settled.
settled() {
    debugLog "$home" | grep -q 'Program StartUp Complete ' || return 1
    cp "$home/debug.txt" "$work/debug-before.txt"
    sleep 0.5
    cmp -s "$home/debug.txt" "$work/debug-before.txt"
}
waitFor 10 settled || fail "the first start's debug log did not settle"
cp "$home/debugBackUp.txt" "$work/backup-before.txt"

"$mv" --home "$home" &
second=$!
pids+=($second)
waitFor 10 windowId '^エラー$' || fail "no refusal box for the second start"
box=$(windowId '^エラー$')
# The box's one button answers Return.
pressUntilEnded "$box" Return "$second" || fail "the second start did not end after its box"
status=0
wait "$second" || status=$?
[ "$status" != 0 ] || fail "the refused start reported success"

cmp "$home/debug.txt" "$work/debug-before.txt" || fail "the running program's debug.txt changed"
cmp "$home/debugBackUp.txt" "$work/backup-before.txt" || fail "debugBackUp.txt changed"
[ "$(cat "$home/debugBackUp.txt")" = $'2007/03/08 10:00:00 earlier run\r' ] ||
    fail "the first start did not keep the earlier log as the backup"
kill -0 "$first" || fail "the first program did not survive the second start"
echo "PASS"
