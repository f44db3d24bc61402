#!/usr/bin/env bash
# soak.sh BUILD_DIR WORKDIR [SECONDS]: logging at the shortest capture interval (one minute)
# beside the stand-in for SECONDS (default 3600) while its window is hidden, renamed, pushed
# behind the main window and closed and started again on a schedule. The experience rises a
# little every 20 s, so every capture that reads the game makes a record. SPEED (default 1)
# runs the program on a clock that many times as fast (libfaketime), from the first of this
# month, so that its hours of logging stay in one month's rate log. At the end it tells
# the records written, lost (a record whose gain does not join it to the one before) and
# malformed (not one whole record line), and the program's resident memory at the start and
# the end (and after ten minutes). Run it under a display of its own:
#   scripts/with-display --private bench/soak.sh BUILD_DIR WORKDIR [SECONDS [SPEED]]
set -euo pipefail
build=$(cd "$1" && pwd)
work=$2
duration=${3:-3600}
speed=${4:-1}
export LC_ALL=C.UTF-8
rm -rf "$work"
mkdir -p "$work/home" "$work/tmp"
export TMPDIR=$work/tmp
home=$work/home
"$build/sim/demo/mirvalto-config" "$home" CaptureInterval=1 AutoStart=1 StartDelay=0 \
    MoneyScan=1 MoneyWait=1500 Graph=1
fifo=$work/sim.fifo
game='^KARVU Client 2\.0$'
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

# The stand-in's values, kept here so a restarted stand-in goes on where the closed one stood.
exp100=1000 money=5000
startSim() {
    local e
    e=$(printf '%d.%02d' $((exp100 / 100)) $((exp100 % 100)))
    "$build/sim/karvu-sim" --level 50 --exp "$e" --money "$money" --control "$fifo" &
    simpid=$!
    pids+=($simpid)
    for _ in $(seq 100); do
        [ -n "$(xdotool search --name "$game" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    echo "soak: the stand-in did not appear" >&2
    exit 1
}
gameInFront() {
    local id
    id=$(xdotool search --name "$game" 2>/dev/null | head -1) || true
    [ -n "$id" ] && xdotool windowactivate "$id" 2>/dev/null || true
}
send() { echo "$1" >"$fifo"; }

startSim
monthStart=$(date +%Y-%m-01)
if [ "$speed" = 1 ]; then
    ratelog=$(date +"$home/log/給与明細%Y%m月.txt")
    "$build/src/mirvalto" --home "$home" 2>"$work/stderr.txt" &
else
    ratelog=$(date -d "$monthStart" +"$home/log/給与明細%Y%m月.txt")
    # The preload rather than the faketime program, so that the process watched is the program.
    LD_PRELOAD=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -1) \
        FAKETIME="@$monthStart 00:00:00 x$speed" \
        "$build/src/mirvalto" --home "$home" 2>"$work/stderr.txt" &
fi
mvpid=$!
pids+=($mvpid)
rss() { awk '/^VmRSS/ {print $2}' "/proc/$mvpid/status"; }
vsz() { awk '/^VmSize/ {print $2}' "/proc/$mvpid/status"; }
sleep 5
gameInFront
faults=0 fault=""
start=$(date +%s)
rssStart="" rss10="" vszStart=""
: >"$work/rss.txt"
tick=0
while [ $(($(date +%s) - start)) -lt "$duration" ]; do
    kill -0 "$mvpid" 2>/dev/null || { echo "soak: the program ended" >&2; exit 1; }
    sleep 20
    tick=$((tick + 1))
    # A fault begun on the tick before ends now.
    case "$fault" in
        hide) send raise ;;
        rename) send "rename KARVU Client 2.0" ;;
        close) startSim ;;
    esac
    fault=""
    gameInFront
    if [ -n "$(xdotool search --name "$game" 2>/dev/null)" ]; then
        send "gain exp 0.03 money 250"
        exp100=$((exp100 + 3)) money=$((money + 250))
    fi
    [ -z "$rssStart" ] && [ -s "$ratelog" ] && rssStart=$(rss) vszStart=$(vsz)
    [ -z "$rss10" ] && [ $(($(date +%s) - start)) -ge 600 ] && rss10=$(rss)
    echo "$(($(date +%s) - start)) $(rss)" >>"$work/rss.txt"
    # A window fault every 100 s, in turn: hidden, renamed, the main window in front, closed.
    if [ $((tick % 5)) = 0 ]; then
        faults=$((faults + 1))
        case $((faults % 4)) in
            1) fault=hide && send hide ;;
            2) fault=rename && send "rename KARVU Client 2.0 (renamed)" ;;
            3) xdotool search --name '^Mirvalto  for ' windowactivate 2>/dev/null || true ;;
            0) fault=close && send close && wait "$simpid" 2>/dev/null || true ;;
        esac
    fi
done
rssEnd=$(rss) vszEnd=$(vsz)
hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$mvpid/status")

# Records: every line after the header must be one whole record of 124 columns ended by
# CR LF, and each gain must be the step from the record before (a lost record breaks the
# chain). The records are ASCII; only the header holds code page 932 text.
tail -n +2 "$ratelog" >"$work/records.bin"
lines=$(awk 'END { print NR }' "$work/records.bin")
recordRe='^[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}  +50 +[0-9]+\.[0-9]{2} +[0-9,]+ +-?[0-9]+\.[0-9]{2} +-?[0-9,]+ +[0-9]+\.[0-9] +-?[0-9.,]+ +-?[0-9.,]+ $'
LC_ALL=C awk '/\r$/ && length($0) == 125 { sub(/\r$/, ""); print }' "$work/records.bin" |
    LC_ALL=C grep -E "$recordRe" >"$work/records.txt" || true
written=$(awk 'END { print NR }' "$work/records.txt")
malformed=$((lines - written))
lost=$(awk '
    { now = int($4 * 100 + 0.5); gain = int($6 * 100 + 0.5)
      if (NR > 1 && now - prev != gain) lost++
      prev = now }
    END { print lost + 0 }' "$work/records.txt")
headers=$(grep -c "$(printf '\x8c\x8e\x93\xfa')" "$ratelog" || true)
echo "soak: $duration s, $faults window faults, $lines lines after the header, $headers header"
echo "soak: records written $written, lost $lost, malformed $malformed"
echo "soak: resident memory ${rssStart:-?} kB after the first record, ${rss10:-?} kB after ten" \
    "minutes, $rssEnd kB at the end (peak $hwm kB); address space ${vszStart:-?} kB, then $vszEnd kB"
