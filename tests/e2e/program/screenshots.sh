#!/usr/bin/env bash
# Screenshots beside the stand-in: the level-up watch's four LvUP shots, each the game window
# with its frame, about 300 ms apart, and its log box line; "プリントスクリーン" after its wait;
# a read-only screenshot folder costs error-trap lines and nothing else.
#   screenshots.sh MIRVALTO KARVU_SIM MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Root writes into read-only folders: it gets a mount namespace of its own, in which the folder
# is mounted read-only; the mount goes with the namespace. Where it cannot have one (a chroot
# whose / is not a mount point), the program runs as nobody, for whom the folder's mode is enough.
if [ "$(id -u)" = 0 ] && [ -z "${MV_OWN_MOUNTS:-}" ] && unshare -m true 2>/dev/null; then
    MV_OWN_MOUNTS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$here/lib.sh"
mv=$1 sim=$2 config=$3 work=$4

freshWork "$work"
run=("$mv")
readOnlyShots=readOnly
program=$work
if [ "$(id -u)" = 0 ]; then
    if [ -n "${MV_OWN_MOUNTS:-}" ]; then
        readOnlyShots=mountReadOnly
    elif asNobody "$mv"; then
        program=$outside/program
    else
        readOnlyShots=""
    fi
fi
freshHome "$program" "$config" CaptureInterval=0 AutoStart=1 StartDelay=0 DoHLCheckExec=1 \
    DoHLInterval=100 SaveFormat=.png
[ "$program" = "$work" ] || chown -R 65534:65534 "$home"
mountReadOnly() {
    mount --bind "$1" "$1"
    mount -o remount,bind,ro "$1"
}
ss=$home/ss
startStandIn "$sim" --level 10 --exp 40.00 --money 1000 --control "$work/sim.fifo"
"${run[@]}" --home "$home" &
mvpid=$!
pids+=($mvpid)
waitFor 20 windowId '^Mirvalto  for KARVU Client 2\.0    Ver\.2\.20$' || fail "no main window"
main=$(windowId '^Mirvalto  for KARVU Client 2\.0    Ver\.2\.20$')
waitFor 20 logged 'Program StartUp Complete ' || fail "the program did not finish its start"

# The watch reads 40.00 % a few times (the rise from its reset), then the bar restarts.
for _ in $(seq 10); do gameInFront; sleep 0.2; done
echo levelup >"$work/sim.fifo"
lvupCount() { ls "$ss" 2>/dev/null | grep -cE '^LvUP_[0-9]{14}_[abcd]\.png$' || true; }
fourShots() { gameInFront; [ "$(lvupCount)" -ge 4 ]; }
waitFor 20 fourShots || fail "no four LvUP shots: $(ls "$ss" 2>&1)"
sleep 1
[ "$(lvupCount)" = 4 ] || fail "more than one series: $(ls "$ss")"
shots=("$ss"/LvUP_*.png)
stamp=$(basename "${shots[0]}" | sed -E 's/^LvUP_([0-9]{14})_a\.png$/\1/')
for c in a b c d; do
    [ -f "$ss/LvUP_${stamp}_$c.png" ] || fail "the series does not share one stamp: $(ls "$ss")"
done

# Each shot is the game's outer window as the window manager frames it, the client inside.
read -r left right top bottom < <(xprop -id "$game" _NET_FRAME_EXTENTS | tr -dc '0-9 ,\n' | tr ',' ' ')
width=$((800 + left + right)) height=$((600 + top + bottom))
[ "$top" -gt 0 ] || fail "the window manager reports no frame"
import -window "$game" "$work/client.png"
for shot in "${shots[@]}"; do
    size=$(identify -format '%w %h' "$shot")
    [ "$size" = "$width $height" ] || fail "$(basename "$shot") is $size, the framed window $width $height"
    convert "$shot" -crop "800x600+$left+$top" +repage "$work/inner.png"
    differ=$(compare -metric AE "$work/inner.png" "$work/client.png" null: 2>&1 || true)
    [ "$differ" = 0 ] || fail "$(basename "$shot"): the client inside differs by $differ pixels"
done
echo "LvUP shots: $width x $height with the frame ($left $right $top $bottom)"

# The shots are written as they were copied, in order; their times tell the rhythm.
times=()
for c in a b c d; do times+=("$(stat -c '%.3Y' "$ss/LvUP_${stamp}_$c.png")"); done
for i in 1 2 3; do
    gap=$(awk -v a="${times[i - 1]}" -v b="${times[i]}" 'BEGIN { printf "%d", (b - a) * 1000 }')
    echo "shot $i to $((i + 1)): $gap ms"
    [ "$gap" -ge 240 ] && [ "$gap" -le 360 ] || fail "shots $gap ms apart"
done
logged 'DEAD OR HAPPY LIVE Print Screen ･･･ End ' || fail "no end line of the series"
copyLogBox "$main" >"$work/logbox.txt"
grep -qE '^[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}  LvUP or Dead 検出 $' "$work/logbox.txt" ||
    fail "no LvUP line in the log box"

# "プリントスクリーン", the last entry of "ツール" (left of "ヘルプ", which the bar wraps to): the
# window in front ten seconds later, here the main window itself.
printClicked() { logged 'Click : Print Screen '; }
menuCommand "$main" printClicked Left Left Return Up Return || fail "プリントスクリーン did not run"
prtscr() { ls "$ss" | grep -E '^PrtScr_[0-9]{14}\.png$'; }
prtscr >/dev/null && fail "the screenshot came before the wait"
waitFor 15 logged 'Print Screen ･･･ End ' || fail "プリントスクリーン did not end"
[ "$(prtscr | wc -l)" = 1 ] || fail "not one PrtScr file: $(ls "$ss")"
read -r mleft mright mtop mbottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | tr -dc '0-9 ,\n' | tr ',' ' ')
mw=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
mh=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
size=$(identify -format '%w %h' "$ss/$(prtscr)")
[ "$size" = "$((mw + mleft + mright)) $((mh + mtop + mbottom))" ] ||
    fail "PrtScr is $size, the framed main window $((mw + mleft + mright)) $((mh + mtop + mbottom))"
copyLogBox "$main" | grep -qxF 'プリントスクリーン実行' || fail "no プリントスクリーン実行 in the log box"

# A screenshot folder that cannot be written: each shot is one error-trap line naming its file,
# and the program goes on measuring.
if [ -z "$readOnlyShots" ]; then
    echo "SKIP: a screenshot folder that cannot be written: root writes anywhere, and this" \
        "machine gives neither a mount namespace nor a switch to user 65534"
    echo "PASS"
    exit 0
fi
"$readOnlyShots" "$ss"
# The bar rises from 0 and falls again: a death.
echo "gain exp 1.00" >"$work/sim.fifo"
for _ in $(seq 10); do gameInFront; sleep 0.2; done
echo "death 0.50" >"$work/sim.fifo"
traps() { debugLog "$home" | withoutStamps | grep -c '^Error Trap : SaveWindowImage : CODE.*/LvUP_[0-9]*_[abcd]\.png' || true; }
fourTraps() { gameInFront; [ "$(traps)" -ge 4 ]; }
waitFor 20 fourTraps || fail "no error-trap lines for the unwritten shots"
debugLog "$home" | grep 'Error Trap : SaveWindowImage' | head -1
# A measurement after the failed shots: the gain reaches the rate log.
ratelog=$(date +"$home/log/給与明細%Y%m月.txt")
records() { iconv -f CP932 -t UTF-8 "$ratelog" 2>/dev/null | grep -c '^ *[0-9][0-9]/' || true; }
before=$(records)
echo "gain exp 2.00" >"$work/sim.fifo"
measured() { gameInFront; [ "$(records)" -gt "$before" ]; }
waitFor 40 measured || fail "the program stopped measuring"
kill -0 "$mvpid" || fail "the program ended"
echo "PASS"
