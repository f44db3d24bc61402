#!/usr/bin/env bash
# mirvalto --locate against a game window that keeps no backing store: in four random layouts,
# each with a decoy number in the level's font, the three areas are found and --read then reads
# the three values; values that are not on the screen exit non-zero and leave the
# configuration byte for byte.
#   locate.sh MIRVALTO PLAIN-GAME-WINDOW MIRVALTO-CONFIG WORK
set -euo pipefail
program=$1 plainWindow=$2 config=$3 work=$4
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

freshHome "$work" "$config"
file=$home/MV2KConfig.ini
title='KARVU Client 2.0'
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT

# The digits a reading gives for a value as shown: no point, no sign, no leading zeros.
reading() {
  local digits
  digits=$(tr -d '.,%' <<<"$1" | sed 's/^0*//')
  echo "${digits:-0}"
}

# A number with grouping commas, as the game may show money.
grouped() {
  rev <<<"$1" | sed 's/[0-9]\{3\}/&,/g' | rev | sed 's/^,//'
}

for seed in 1 2 3 4; do
  "$plainWindow" "$title" "$seed" >"$work/window.out" 2>"$work/window.err" &
  pid=$!
  waitFor 20 grep -qx shown "$work/window.out" || fail "layout $seed: the window was not shown"
  read -r level exp money lx ly ex ey mx my <"$work/window.out"

  # Not on the screen: nothing found, nothing written.
  cp "$file" "$work/before.ini"
  code=0
  "$program" --locate "$((level + 300))" "1$exp" "$((money + 1))" --home "$home" \
    >"$work/miss.out" 2>&1 || code=$?
  [ "$code" = 1 ] || fail "layout $seed: values not shown exited $code: $(cat "$work/miss.out")"
  grep -q "^level: not found: .*reads \"$((level + 300))\"" "$work/miss.out" ||
    fail "layout $seed: the reason does not say what was searched for: $(cat "$work/miss.out")"
  cmp -s "$work/before.ini" "$file" || fail "layout $seed: a failed search changed the file"

  code=0
  "$program" --locate "$level" "$exp" "$(grouped "$money")" --home "$home" \
    >"$work/locate.out" 2>&1 || code=$?
  [ "$code" = 0 ] || fail "layout $seed: --locate exited $code: $(cat "$work/locate.out")"
  for expected in "level: $lx, $ly, " "exp: $ex, $ey, " "money: $mx, $my, " "searched 1040x807 in "; do
    grep -q "^$expected" "$work/locate.out" ||
      fail "layout $seed: expected \"$expected\" in: $(cat "$work/locate.out")"
  done
  got=$("$program" --read --home "$home") || fail "layout $seed: --read failed: $got"
  want=$(printf 'level: %s\nexp: %s\nmoney: %s' "$level" "$(reading "$exp")" "$money")
  [ "$got" = "$want" ] || fail "layout $seed: --read gave \"$got\", not \"$want\""

  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
done

# The window gone: exit 2, the file as it was.
cp "$file" "$work/before.ini"
code=0
"$program" --locate 1 1 1 --home "$home" >"$work/gone.out" 2>&1 || code=$?
[ "$code" = 2 ] || fail "without the window --locate exited $code"
cmp -s "$work/before.ini" "$file" || fail "a search without a window changed the file"
echo "locate: four layouts found and read"
