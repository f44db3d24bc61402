#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the program, its help, manual page, copyright file and
# changelog, its menu entry, icons and AppStream file, all valid; the installed program, started
# where it cannot write, keeps its folder in $XDG_DATA_HOME/mirvalto and opens its installed
# help through the desktop's opener.
#   installed.sh BUILD_DIR BINDIR WORKDIR (BINDIR: the program's folder in the prefix)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../program/lib.sh"
build=$1 bindir=$2 work=$3
id=org.mirvalto.Mirvalto

freshWork "$work"
# Outside the build tree, which another user may not be able to reach.
prefix=$(mktemp -d /tmp/mirvalto-prefix.XXXXXX)
user=$(mktemp -d /var/tmp/mirvalto-user.XXXXXX)
pid=""
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    chmod -R u+w "$prefix" 2>/dev/null || true
    rm -rf "$prefix" "$user"
}
trap cleanup EXIT
chmod 755 "$prefix" "$user"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
sleep 1
touch "$work/installed"

for f in "$bindir/mirvalto" share/mirvalto/ReadMeK.txt share/mirvalto/とりあえず始めよう.html \
    share/mirvalto/使用方法K.html share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/doc/mirvalto/copyright; do
    [ -s "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $png"
done
for gz in share/doc/mirvalto/changelog.gz share/man/man6/mirvalto.6.gz; do
    gzip -t "$prefix/$gz" 2>/dev/null || fail "not installed compressed: $gz"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" ||
    fail "appstreamcli validate: $(cat "$work/appstream.log")"

# The user: a data folder, a home, a temporary folder (the test's own lies in the build tree,
# which another user may not be able to reach) and an opener that records what it is given.
mkdir -p "$user/home" "$user/data" "$user/tmp" "$user/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$user" >"$user/bin/xdg-open"
chmod 755 "$user/bin/xdg-open"
chmod -R a-w "$prefix"
run=(env HOME="$user/home" XDG_DATA_HOME="$user/data" TMPDIR="$user/tmp" PATH="$user/bin:$PATH")
if [ "$(id -u)" = 0 ]; then
    # Root may write anywhere: the program runs as a user who may not write the prefix.
    chown -R 65534:65534 "$user"
    run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
fi
folder=$user/data/mirvalto
"${run[@]}" "$prefix/$bindir/mirvalto" --help >"$work/help.txt"
grep -qx "The program's folder here: $folder" "$work/help.txt" || fail "--help: $(tail -1 "$work/help.txt")"

"${run[@]}" "$prefix/$bindir/mirvalto" &
pid=$!
# The first start: the screen-mode question and its confirmation, answered with their
# default buttons.
for _ in 1 2; do
    waitFor 20 windowId '^検査領域追従選択$' || fail "no first-start question"
    box=$(windowId '^検査領域追従選択$')
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    waitFor 5 bash -c "! xdotool search --name '^検査領域追従選択\$' | grep -qx '$box'" || true
done
title='^Mirvalto  for KARVU Client 2\.0    Ver\.2\.20$'
waitFor 20 windowId "$title" || fail "no main window"
main=$(windowId "$title")
[ -s "$folder/MV2KConfig.ini" ] || fail "no configuration in $folder"
debugLog "$folder" | grep -qF "Execute Folder : $folder" || fail "the debug log does not name $folder"

# ヘルプ is the menu bar's last entry, クイックリファレンス its first item.
clicked() { debugLog "$folder" | grep -q 'Click : Show Quick Reference '; }
menuCommand "$main" clicked Left Return Return || fail "クイックリファレンス did not run"
opened() { [ -s "$user/opened" ]; }
waitFor 10 opened || fail "the opener was not called"
[ "$(cat "$user/opened")" = "$prefix/share/mirvalto/とりあえず始めよう.html" ] ||
    fail "opened: $(cat "$user/opened")"
[ -z "$(windowId '^実行エラー$')" ] || fail "an error box for the help"

pressUntilEnded "$main" alt+F4 "$pid" || fail "the program did not close"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "exit status $status"
[ -z "$(find "$prefix" -newer "$work/installed")" ] || fail "the program wrote into $prefix"
echo "PASS"
