# Helpers of the end-to-end scripts: failing, waiting, the debug log and the log box.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# waitFor SECONDS COMMAND...: runs COMMAND every 0.2 s until it succeeds.
waitFor() {
    local limit=$(($1 * 5))
    shift
    for _ in $(seq "$limit"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}

# freshWork WORK: WORK made anew, empty; whatever an earlier run left read-only in it goes too.
freshWork() {
    [ ! -e "$1" ] || chmod -R u+w "$1"
    rm -rf "$1"
    mkdir -p "$1"
}

# freshHome WORK CONFIG [NAME=VALUE ...]: WORK emptied, and home set to WORK/home, a program
# folder whose configuration file CONFIG (the program's own writer) made with those settings.
freshHome() {
    local work=$1 config=$2
    shift 2
    freshWork "$work"
    mkdir "$work/home"
    home=$work/home
    "$config" "$home" "$@"
}

# The debug log as UTF-8 with LF line ends.
debugLog() {
    iconv -f CP932 -t UTF-8 "$1/debug.txt" | tr -d '\r'
}

# The debug log's lines without their date and time.
withoutStamps() {
    sed -E 's#^[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ##'
}

# The main window's title, as a pattern for windowId and xdotool search --name.
mainTitle='^Mirvalto  for KARVU Client 2\.0    Ver\.2\.20$'

# logged LINE: whether the debug log of the program folder $home holds LINE (its stamp left out).
logged() { debugLog "$home" | withoutStamps | grep -qxF "$1"; }

# windowId REGEX: the first window whose title matches.
windowId() {
    xdotool search --name "$1" 2>/dev/null | head -1
}

# The main window's log box, copied through the clipboard as the user would.
copyLogBox() {
    local win=$1
    xdotool windowactivate --sync "$win"
    # The log box starts 152 px below the client's top; the menu bar sits above that.
    xdotool mousemove --window "$win" 120 260 click 1
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard
}

# pressUntilEnded WINDOW KEY PID: KEY in WINDOW, again while the process PID runs (a busy
# machine can lose a key); false when it still runs after three tries.
pressUntilEnded() {
    local win=$1 key=$2 pid=$3
    for _ in 1 2 3; do
        xdotool windowactivate --sync "$win" 2>/dev/null || true
        xdotool key --clearmodifiers "$key"
        waitFor 5 bash -c "! kill -0 $pid 2>/dev/null" && return 0
    done
    return 1
}

# menuKeys WINDOW KEY...: Alt opens the menu bar at its first entry; disabled entries are skipped.
menuKeys() {
    local win=$1
    shift
    xdotool windowactivate --sync "$win"
    sleep 0.2
    # Whatever a lost key of an earlier try left open is closed first.
    xdotool key --clearmodifiers Escape Escape
    xdotool key --clearmodifiers alt
    sleep 0.3
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.3
    done
}

# menuCommand WINDOW CHECK KEY...: the menu keys again until CHECK (a command that tells
# the command ran, such as its click line in the debug log) succeeds; a busy machine can lose
# a key.
menuCommand() {
    local win=$1 check=$2
    shift 2
    for _ in 1 2 3; do
        menuKeys "$win" "$@"
        waitFor 5 "$check" && return 0
    done
    return 1
}

# The window manager of the private display starts beside the test; windows activate only
# once it runs. A script that runs without a display has none to wait for.
wmRunning() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
[ -z "${DISPLAY:-}" ] || waitFor 10 wmRunning || true

# Programs the test starts in the background (add their ids to pids) end with it; the folders
# it made read-only are writable again and those it made outside its work folder go.
pids=()
readOnlyFolders=()
outsideFolders=()
endPrograms() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for f in "${readOnlyFolders[@]}"; do chmod u+w "$f" 2>/dev/null || true; done
    for f in "${outsideFolders[@]}"; do
        chmod -R u+w "$f" 2>/dev/null || true
        rm -rf "$f" || true
    done
}
trap endPrograms EXIT

# readOnly FOLDER: FOLDER read-only until the test ends.
readOnly() {
    chmod a-w "$1"
    readOnlyFolders+=("$1")
}

# asNobody PROGRAM: root writes into read-only folders, so a case that needs one the program
# cannot write runs it as the unprivileged user 65534 instead. A build tree under /root keeps
# that user out: outside is a new folder under /var/tmp, removed with the test, and run the
# command that starts a copy of PROGRAM there as that user, whose home and temporary folder
# are a folder of its own there. False where the machine cannot switch to that user.
asNobody() {
    local as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${as[@]}" true 2>/dev/null || return 1
    outside=$(mktemp -d /var/tmp/mirvalto-e2e.XXXXXX)
    outsideFolders+=("$outside")
    chmod 755 "$outside"
    cp "$1" "$outside/"
    mkdir "$outside/nobody"
    chown 65534:65534 "$outside/nobody"
    run=("${as[@]}" env HOME="$outside/nobody" TMPDIR="$outside/nobody" "$outside/$(basename "$1")")
}

# startStandIn SIM ARG...: the stand-in in the background; game is its window.
startStandIn() {
    "$@" &
    pids+=($!)
    waitFor 10 windowId '^KARVU Client 2\.0$' || fail "the stand-in did not appear"
    game=$(windowId '^KARVU Client 2\.0$')
}

# gameInFront: the stand-in's window brought back to the front unless it is there (captures
# need it in front, and on a busy machine the main window may take the focus after it).
gameInFront() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$game" ] || xdotool windowactivate --sync "$game"; }
