#!/usr/bin/env bash
# Without an X11 display the program says what it needs and ends with 1 before the toolkit
# starts (which would abort); `mirvalto --read` says the same.
#   no_display.sh MIRVALTO MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# None of this needs a display, nor may it look for one.
unset DISPLAY WAYLAND_DISPLAY
source "$here/lib.sh"
mv=$1 config=$2 work=$3
freshHome "$work" "$config" AutoStart=0

# run STATUS ENV... -- ARGS...: the program with exactly that display environment.
run() {
    local status=$1
    shift
    local vars=()
    while [ "$1" != -- ]; do
        vars+=("$1")
        shift
    done
    shift
    local got=0
    env "${vars[@]}" "$mv" "$@" >"$work/out" 2>"$work/err" </dev/null ||
        got=$?
    [ "$got" = "$status" ] || fail "${vars[*]} $*: exit $got, not $status ($(cat "$work/err"))"
    [ ! -s "$work/out" ] || fail "${vars[*]} $*: standard output: $(cat "$work/out")"
    grep -q 'Reinstalling' "$work/err" && fail "the toolkit's abort message"
    true
}
says() { grep -qF -- "$1" "$work/err" || fail "missing \"$1\" in: $(cat "$work/err")"; }

run 1 -- --home "$home"
says 'mirvalto: no X11 display (DISPLAY is not set).'
says 'it needs an X11 session, or'
says 'XWayland with DISPLAY set.'

run 1 WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$work" -- --home "$home"
says 'a Wayland session without an X11 display'
says 'The game and Mirvalto both run under XWayland'

run 1 DISPLAY=:4097 -- --home "$home"
says 'mirvalto: cannot open the X11 display ":4097".'

run 2 -- --read --home "$home"
says 'mirvalto: no X11 display (DISPLAY is not set).'

[ ! -e "$home/debug.txt" ] || fail "a start without a display wrote the debug log"
echo "PASS"
