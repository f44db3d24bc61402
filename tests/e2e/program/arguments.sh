#!/usr/bin/env bash
# The command line: the short and long forms, and a clear message with exit status 2 for what
# cannot run, before anything starts or is written.
#   arguments.sh MIRVALTO WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# None of this needs a display, nor may it look for one.
unset DISPLAY WAYLAND_DISPLAY
source "$here/lib.sh"
mv=$1 work=$2
freshWork "$work"
touch "$work/a-file"

# expect STATUS OUT_PATTERN ERR_PATTERN ARGS...: the exit status and what each stream holds.
expect() {
    local status=$1 out=$2 err=$3
    shift 3
    local got=0
    "$mv" "$@" >"$work/out" 2>"$work/err" </dev/null || got=$?
    [ "$got" = "$status" ] || fail "$*: exit $got, not $status ($(cat "$work/err"))"
    # "^$" stands for an empty stream.
    if [ "$out" = '^$' ]; then [ ! -s "$work/out" ]; else grep -qE -- "$out" "$work/out"; fi ||
        fail "$*: standard output: $(cat "$work/out")"
    if [ "$err" = '^$' ]; then [ ! -s "$work/err" ]; else grep -qE -- "$err" "$work/err"; fi ||
        fail "$*: standard error: $(cat "$work/err")"
}

for v in -V --version; do
    expect 0 '^Mirvalto Ver\.2\.20$' '^$' "$v"
done
for h in -h --help; do
    expect 0 '^usage: mirvalto \[--home DIR\] \[-V\|--version\] \[-h\|--help\]$' '^$' "$h"
    grep -q 'XDG_DATA_HOME/mirvalto' "$work/out" || fail "$h does not name the data folder"
    # A build tree can be written: the program's folder is the executable's own.
    grep -qx "The program's folder here: $(dirname "$(readlink -f "$mv")")" "$work/out" ||
        fail "$h: $(tail -1 "$work/out")"
done

usage='^usage: mirvalto '
expect 2 '^$' '^mirvalto: --home needs the program.s folder \(--home DIR\)$' --home
expect 2 '^$' "$usage" --home
expect 2 '^$' '^mirvalto: --home needs the program.s folder' --home ""
expect 2 '^$' "^mirvalto: the program.s folder $work/missing does not exist: make the folder first" \
    --home "$work/missing"
[ ! -e "$work/missing" ] || fail "the missing folder was made"
expect 2 '^$' "^mirvalto: the program.s folder $work/a-file is not a folder" --home "$work/a-file"
expect 2 '^$' '^mirvalto: unknown argument --frobnicate$' --frobnicate
expect 2 '^$' '^mirvalto: unknown argument -x$' --home "$work" -x
[ -z "$(ls -A "$work" | grep -v -e '^a-file$' -e '^out$' -e '^err$')" ] ||
    fail "a refused command line left files: $(ls -A "$work")"
echo "PASS"
