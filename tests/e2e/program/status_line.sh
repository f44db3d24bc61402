#!/usr/bin/env bash
# The status line beside the stand-in: "計測中…" at first, then the recent window's rate and
# the time to the next level, and today's experience from the rate log. The program runs on a
# clock twenty times as fast (libfaketime), so that the ten minutes of measured time the
# figures need pass in half a minute.
#   status_line.sh MIRVALTO KARVU_SIM MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 sim=$2 config=$3 work=$4

freshHome "$work" "$config" CaptureInterval=0 AutoStart=1 StartDelay=0

# 0.01 % every quarter of a second of real time: 0.01 % every five seconds of the program's
# time, which is 7.2 % an hour. Each ten-second capture of the program finds two gains, so no
# interval is idle.
for i in $(seq 1 400); do printf '%d.%02d gain exp 0.01\n' $((i / 4)) $((i % 4 * 25)); done >"$work/timeline"
startStandIn "$sim" --level 10 --exp 40.00 --money 1000 --timeline "$work/timeline"

faketime -f '+0 x20' "$mv" --home "$home" &
pids+=($!)
waitFor 20 windowId "$mainTitle" || fail "no main window"
main=$(windowId "$mainTitle")

# The status line is the window's bottom row, 8 px above its lower edge; its text is copied as
# a user would.
copyStatusLine() {
    local height
    height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
    xdotool windowactivate --sync "$main"
    xdotool mousemove --window "$main" 60 $((height - 16)) click 1
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard
    xdotool windowactivate --sync "$game"
}
says() { copyStatusLine >"$work/status.txt" 2>/dev/null && grep -qE "$1" "$work/status.txt"; }

today='  今日 \+([0-9]+\.[0-9]{2}) %'
waitFor 30 says "^計測中…$today\$" || fail "no 計測中… at the start: $(cat "$work/status.txt")"
# Ten minutes of the program's time are half a minute of real time; a minute more for the
# captures.
deadline=$(($(date +%s) + 90))
figures="^次のLvまで 約([0-9]+)時間([0-9]{2})分  直近60分 ([0-9]+\\.[0-9]{2}) %/h$today\$"
until says "$figures"; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "no figures in the status line: $(cat "$work/status.txt")"
    gameInFront
    sleep 5
done
line=$(cat "$work/status.txt")
import -window "$main" "$work/main-window.png"
echo "status line: $line"
[[ $line =~ $figures ]]
hours=${BASH_REMATCH[1]} minutes=${BASH_REMATCH[2]} rate=${BASH_REMATCH[3]} gained=${BASH_REMATCH[4]}
# 7.2 % an hour, give or take a capture's jitter at the window's ends; at that rate the 58 to
# 59 % left of the level take about eight hours and ten minutes.
awk -v r="$rate" 'BEGIN { exit !(r >= 6.8 && r <= 7.6) }' || fail "rate $rate"
total=$((10#$hours * 60 + 10#$minutes))
[ "$total" -ge 455 ] && [ "$total" -le 525 ] || fail "time to the next level $hours:$minutes"
# Today's experience is what the rate log holds of today: --history, read just after, has it
# or a few records more.
logged=$("$mv" --history --home "$home" | awk -F'\t' -v d="$(date +%Y-%m-%d)" '$1 == d { print $3 }')
awk -v s="$gained" -v h="${logged:-0}" 'BEGIN { exit !(s > 0 && h >= s && h - s <= 0.2) }' ||
    fail "today $gained % on the status line, $logged % in the rate log"
echo "PASS"
