#!/usr/bin/env bash
# startup.sh BUILD_DIR [RUNS]: the program's start-up against a Qt hello-world that shows one
# label in the same Japanese font (bench/startup/HelloLabel.cpp, built in the same build): the
# time from the start to the first window mapped and the resident memory at that moment, RUNS
# starts of each (default 40) taken in turns after one unmeasured start each, as
# min/median/max and the ratio of the medians. Run it under a display with a window manager:
#   scripts/with-display --private bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-40}
export LC_ALL=C.UTF-8
# Not under the temporary folder: the program refuses to run from there.
work=$(mktemp -d "$build/startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Both start alike, without Qt's complaint about a missing runtime folder.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/home"
"$build/sim/demo/mirvalto-config" "$work/home"
hello=("$build/bench/HelloLabel")
program=("$build/src/mirvalto" --home "$work/home")
first=$build/bench/first-window
echo "Start-up to the first window mapped (its frame under the window manager) and resident" \
    "memory then: the program against a Qt hello-world with one label in IPAGothic," \
    "$runs starts each, in turns"
"$first" "${hello[@]}" >/dev/null
"$first" "${program[@]}" >/dev/null
for _ in $(seq "$runs"); do
    "$first" "${hello[@]}" >>"$work/hello"
    "$first" "${program[@]}" >>"$work/program"
done
# The first window must be the main window, not a message box about the start.
if ! awk '$3 != "Mirvalto" { exit 1 }' "$work/program"; then
    echo "startup.sh: the program showed another window first:" >&2
    awk '$3 != "Mirvalto"' "$work/program" | sort -u -k3 >&2
    exit 1
fi
# min median max of column c (1: milliseconds, 2: KiB), scaled by s.
stats() {
    sort -n -k"$2" "$1" | awk -v c="$2" -v s="$3" '{ v[NR] = $c / s }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%.1f %.1f %.1f\n", v[1], m, v[NR] }'
}
report() {
    read -r tmin tmed tmax < <(stats "$work/$1" 1 1)
    read -r rmin rmed rmax < <(stats "$work/$1" 2 1024)
    printf "%-12s time %6.1f / %6.1f / %6.1f ms   RSS %5.1f / %5.1f / %5.1f MiB\n" \
        "$1" "$tmin" "$tmed" "$tmax" "$rmin" "$rmed" "$rmax"
    eval "$1_t=$tmed $1_r=$rmed"
}
report hello
report program
# shellcheck disable=SC2154 # set by report
awk -v pt="$program_t" -v ht="$hello_t" -v pr="$program_r" -v hr="$hello_r" 'BEGIN {
    printf "program / hello-world (medians): time %.2fx, RSS %.2fx\n", pt / ht, pr / hr }'
