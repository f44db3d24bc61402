#!/usr/bin/env bash
# idle-cpu.sh BUILD_DIR WORKDIR [SECONDS [WATCH_MS [GESTURE [RUNS]]]]: the program's CPU time
# while it sits logging beside the stand-in at the default capture interval, with the game in
# front, the level-up watch reading it every WATCH_MS milliseconds (default 100; 0: the watch
# off) and gestures on (GESTURE 1, the default) or off. Each of RUNS rounds (default 3) measures
# SECONDS (default 60) on two private displays at once, one with a window manager and one
# without, and the end tells min/median/max of each. The CPU time is the nanosecond count of
# every thread of the program (/proc/PID/task/*/schedstat), and the count of its threads at the
# end. It starts its displays itself: run it as it is, not under scripts/with-display. WORKDIR
# holds the program's folders, so it must lie outside the temporary folder (the program
# refuses to run from there).
set -euo pipefail
if [ "${1:-}" = --one ]; then
    # One measurement on the display this runs under: prints "PERCENT THREADS".
    build=$2 work=$3 seconds=$4 watch=$5 gesture=$6
    rm -rf "$work"
    mkdir -p "$work/home"
    watchOn=0
    [ "$watch" -gt 0 ] && watchOn=1
    "$build/sim/demo/mirvalto-config" "$work/home" AutoStart=1 StartDelay=0 Graph=1 \
        Gesture="$gesture" DoHLCheckExec="$watchOn" DoHLInterval="$((watch > 0 ? watch : 1000))"
    "$build/sim/karvu-sim" >"$work/sim.out" 2>&1 &
    simpid=$!
    "$build/src/mirvalto" --home "$work/home" >"$work/mirvalto.out" 2>&1 &
    mvpid=$!
    trap 'kill $mvpid $simpid 2>/dev/null || true' EXIT
    # The start-up, the first capture (15 s after the start) and its drawing are not idle time.
    sleep 25
    # The watch reads only while the game is in front: a window manager activates it; without
    # one, the input focus is what is in front, and the game is raised by hand (nobody places
    # the windows: the program's own lies over the game's level, and every capture would fail).
    game=$(xdotool search --name '^KARVU Client 2\.0$' | head -1)
    if [ "${MV_DISPLAY_WM:-1}" != 0 ]; then
        xdotool windowactivate --sync "$game"
    else
        xdotool windowraise "$game" windowfocus --sync "$game"
    fi
    # Every thread's time on a CPU so far, in nanoseconds.
    cpuNs() { cat /proc/"$mvpid"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { print n }'; }
    before=$(cpuNs)
    sleep "$seconds"
    after=$(cpuNs)
    threads=$(ls /proc/"$mvpid"/task | wc -l)
    [ "$(xdotool getwindowfocus)" = "$game" ] || echo "the game lost the front meanwhile" >&2
    awk -v ns=$((after - before)) -v s="$seconds" -v t="$threads" \
        'BEGIN { printf "%.4f %d\n", 100 * ns / 1e9 / s, t }'
    exit 0
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
work=$2
seconds=${3:-60}
watch=${4:-100}
gesture=${5:-1}
runs=${6:-3}
echo "idle-cpu: % of a core the program uses while logging at the default capture interval" \
    "with the game in front, watch every $watch ms (0: off), gestures $gesture," \
    "over $seconds s; min/median/max of $runs runs with and without a window manager side by side"
mkdir -p "$work"
work=$(cd "$work" && pwd)
temp=$(cd "${TMPDIR:-/tmp}" && pwd)
case "$work/" in
"$temp"/*)
    echo "idle-cpu: $work is inside the temporary folder $temp, where the program does not run" >&2
    exit 1
    ;;
esac
for run in $(seq "$runs"); do
    for wm in 1 0; do
        MV_DISPLAY_WM=$wm "$root/scripts/with-display" --private "$0" --one "$build" \
            "$work/wm$wm-$run" "$seconds" "$watch" "$gesture" >"$work/wm$wm-$run.txt" &
    done
    wait
    for wm in 1 0; do
        if read -r percent threads <"$work/wm$wm-$run.txt"; then
            echo "run $run, window manager $wm: $percent % of a core, $threads threads"
        else
            echo "run $run, window manager $wm: no figure (see $work/wm$wm-$run)"
        fi
    done
done
for wm in 1 0; do
    label="with a window manager"
    [ "$wm" = 1 ] || label="without a window manager"
    for run in $(seq "$runs"); do cut -d' ' -f1 "$work/wm$wm-$run.txt"; done | sort -g |
        awk -v label="$label" '{ v[NR] = $1 } END {
            if (NR == 0) { printf "%s: no figures\n", label; exit }
            printf "%s: min %.4f, median %.4f, max %.4f %% of a core\n",
                label, v[1], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[NR] }'
done
