#!/usr/bin/env bash
# The level-up watch's desktop notification beside the stand-in, on a session bus of the test's
# own: with LevelUpNotify=1 a level-up's shot series sends one Notify to the notification service
# (a fake one of the test's), with the new level and the shots' folder, as plain text; with the
# service gone, the next series costs one debug line and its shots are taken as ever.
#   notify.sh MIRVALTO KARVU_SIM MIRVALTO_CONFIG FAKE_NOTIFICATION_SERVER WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 sim=$2 config=$3 server=$4 work=$5

# A save folder whose name the service's markup would read: it must show as it is.
freshWork "$work"
saveFolder="$work/R&D <i>"
mkdir "$saveFolder"
freshHome "$work/program" "$config" CaptureInterval=0 AutoStart=1 StartDelay=0 DoHLCheckExec=1 \
    DoHLInterval=100 SaveFormat=.png "SaveFolder=$saveFolder"
printf 'LevelUpNotify=1\r\n' >"$home/Mirvalto.ini"

# A bus of its own that starts no service by itself: whatever the machine has installed, the
# only notification service is the test's.
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile --nosyslog 2>"$work/bus.log" &
pids+=($!)
waitFor 10 test -S "$work/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
notices=$work/notices.txt
"$server" "$notices" &
serverPid=$!
pids+=($serverPid)
waitFor 10 test -e "$notices" || fail "the notification service did not start"

ss=$saveFolder/ss
startStandIn "$sim" --level 10 --exp 40.00 --money 1000 --control "$work/sim.fifo"
"$mv" --home "$home" &
mvpid=$!
pids+=($mvpid)
waitFor 20 windowId "$mainTitle" || fail "no main window"
waitFor 20 logged 'Program StartUp Complete ' || fail "the program did not finish its start"

shotCount() { ls "$ss" 2>/dev/null | grep -cE '^LvUP_[0-9]{14}_[abcd]\.png$' || true; }
notifyCount() { grep -c '^call Notify ' "$notices" || true; }
notTold() { debugLog "$home" | withoutStamps | grep '^Desktop Notification Not Shown : ' || true; }

# The watch reads 40.00 % a few times (the rise from its reset), then the bar restarts at Lv 11.
for _ in $(seq 10); do gameInFront; sleep 0.2; done
echo levelup >"$work/sim.fifo"
told() { gameInFront; [ "$(notifyCount)" -ge 1 ]; }
waitFor 20 told || fail "no Notify call: $(shotCount) shots, $(notTold)"
sleep 1
[ "$(notifyCount)" = 1 ] || fail "not one Notify: $(cat "$notices")"
[ "$(shotCount)" = 4 ] || fail "not four shots: $(ls "$ss")"
first=$(ls "$ss" | grep -E '_a\.png$')
last=${first%_a.png}_d.png
cat "$notices"
grep -qxF 'call Notify susssasa{sv}i' "$notices" || fail "Notify with other arguments"
grep -qxF 'app=Mirvalto' "$notices" || fail "not from Mirvalto"
grep -qxF 'summary=LvUP or Dead 検出  Lv 11' "$notices" || fail "no new level in the summary"
escapedSs="$work/R&amp;D &lt;i&gt;/ss"
grep -qxF "body=スクリーンショット 4枚: $escapedSs/\\n$first ～ $last" "$notices" ||
    fail "the body does not name where the shots went, as plain text"
grep -qxF 'actions=' "$notices" || fail "the notice offers actions"
[ -z "$(notTold)" ] || fail "a notice shown was logged as failed: $(notTold)"

# The service gone: the next series (a death) is one debug line, its shots as ever.
kill "$serverPid"
wait "$serverPid" 2>/dev/null || true
echo "gain exp 1.00" >"$work/sim.fifo"
for _ in $(seq 10); do gameInFront; sleep 0.2; done
echo "death 0.50" >"$work/sim.fifo"
eightShots() { gameInFront; [ "$(shotCount)" -ge 8 ]; }
waitFor 20 eightShots || fail "no second series: $(ls "$ss")"
failedLine() { [ -n "$(notTold)" ]; }
waitFor 10 failedLine || fail "no debug line for the notice without a service"
sleep 1
notTold
[ "$(notTold | wc -l)" = 1 ] || fail "not one debug line"
notTold | grep -q 'org.freedesktop.DBus.Error.ServiceUnknown' || fail "the line does not say why"
[ "$(shotCount)" = 8 ] || fail "not four more shots: $(ls "$ss")"
kill -0 "$mvpid" || fail "the program ended"
echo "PASS"
