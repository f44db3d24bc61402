#!/usr/bin/env bash
# What the start says before the user finds out the hard way: a program folder that cannot be
# written is refused before anything else; a missing Japanese font is named with its package.
#   start_checks.sh MIRVALTO MIRVALTO_CONFIG WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
mv=$1 config=$2 work=$3

# unwritable FOLDER: a program folder in FOLDER that the program (started by run) may not write
# is refused, and nothing is written into it.
unwritable() {
    freshHome "$1/unwritable" "$config" AutoStart=0
    chmod 755 "$1/unwritable" "$home"
    readOnly "$home"
    local before pid status=0
    before=$(ls -A "$home")
    "${run[@]}" --home "$home" &
    pid=$!
    pids+=($pid)
    waitFor 20 windowId '^起動エラー$' || fail "no box for a folder that cannot be written"
    pressUntilEnded "$(windowId '^起動エラー$')" Return "$pid" || fail "the refused start went on"
    wait "$pid" || status=$?
    [ "$status" = 1 ] || fail "the refused start ended with $status"
    [ "$(ls -A "$home")" = "$before" ] || fail "the refused start wrote: $(ls -A "$home")"
}
# A folder of someone else's. Root writes anywhere: it starts the program as nobody.
run=("$mv")
if [ "$(id -u)" != 0 ]; then
    unwritable "$work"
elif asNobody "$mv"; then
    unwritable "$outside"
else
    echo "SKIP: a folder that cannot be written: root writes anywhere, and this machine cannot" \
        "run the program as user 65534"
fi

# Fonts without a Japanese family.
freshHome "$work/no-font" "$config" AutoStart=0
mkdir -p "$work/fc-cache"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fc-cache</cachedir>
</fontconfig>
CONF
FONTCONFIG_FILE=$work/fonts.conf "$mv" --home "$home" &
pid=$!
pids+=($pid)
waitFor 20 windowId '^フォントチェック$' || fail "no box for the missing font"
debugLog "$home" | withoutStamps | grep -qx 'Font of IPAGothic is Not Find ' ||
    fail "no debug line for the missing font"
box=$(windowId '^フォントチェック$')
boxGone() { ! xdotool search --name '^フォントチェック$' 2>/dev/null | grep -qx "$box"; }
for _ in 1 2 3; do
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    waitFor 5 boxGone && break
done
title='^Mirvalto  for KARVU Client 2\.0    Ver\.2\.20$'
waitFor 10 windowId "$title" || fail "no main window after the font box"
kill -0 "$pid" || fail "the program ended after the font box"
[ "$(debugLog "$home" | grep -c 'Font of ')" = 1 ] || fail "not one font line"
echo "PASS"
