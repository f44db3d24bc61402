#!/usr/bin/env bash
# Only a start from inside the temporary folder is refused: a folder elsewhere whose path
# merely holds "/tmp/" starts as usual.
#   temp_folder.sh MIRVALTO MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 config=$2 work=$3

# The system's own temporary folder, whatever the test runner set.
unset TMPDIR
freshWork "$work"
accepted=$(mktemp -d /var/tmp/mirvalto-e2e.XXXXXX)
refused=$(mktemp -d /tmp/mirvalto-e2e.XXXXXX)
pid=""
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$accepted" "$refused"
}
trap cleanup EXIT
"$config" "$accepted" AutoStart=0
"$config" "$refused" AutoStart=0

title='^Mirvalto  for KARVU Client 2\.0    Ver\.2\.20$'
"$mv" --home "$accepted" &
pid=$!
waitFor 10 windowId "$title" || fail "a folder in /var/tmp was refused"
[ -z "$(windowId '^起動エラー$')" ] || fail "a refusal box for /var/tmp"
pressUntilEnded "$(windowId "$title")" alt+F4 "$pid" || fail "the main window did not close"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the accepted start ended with $status"
debugLog "$accepted" | grep -qF "Execute Folder : $accepted" || fail "no debug log in $accepted"

"$mv" --home "$refused" &
pid=$!
waitFor 10 windowId '^起動エラー$' || fail "no refusal box inside the temporary folder"
pressUntilEnded "$(windowId '^起動エラー$')" Return "$pid" || fail "the refused start did not end after its box"
status=0
wait "$pid" || status=$?
[ "$status" = 1 ] || fail "the refused start ended with $status"
[ ! -e "$refused/debug.txt" ] || fail "the refused start wrote a debug log"
echo "PASS"
