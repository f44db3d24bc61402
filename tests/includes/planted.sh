#!/usr/bin/env bash
# scripts/check-includes against copies of src/ with one include planted each: every include
# that the declared dependencies do not allow fails, naming its file and the library it reaches.
#   planted.sh REPOSITORY BUILD_DIR
set -euo pipefail
repo=$1 build=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# file the include is planted in | header it includes | library the message names
cases=(
  "graph/GraphBuffer.cpp|capture/Capture.h|mv_capture"          # a module beside, not below
  "startup/Startup.cpp|measurement/Measurement.h|mv_measurement" # below in no declared chain
  "platform/posix/Process.cpp|learn/LearnDigits.h|mv_learn"      # the bottom library reaching up
  "config/ConfigText.h|platform/PlatformLoader.h|mirvalto_platform" # a header, the loader
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file header library <<<"$entry"
  [ -f "$repo/src/$file" ] || fail "$file is gone: choose another file for this case"
  rm -rf "$copy/src"
  cp -a "$repo/src" "$copy/src"
  sed -i "1i #include \"$header\"" "$copy/src/$file"
  if output=$("$repo/scripts/check-includes" "$build" "$copy/src"); then
    fail "$header planted in $file passed: $output"
  fi
  grep -qF "src/$file:1: " <<<"$output" || fail "$file not named: $output"
  grep -qF "$header of $library," <<<"$output" || fail "$library not named: $output"
done

# The tree as it is passes.
"$repo/scripts/check-includes" "$build" "$repo/src" >/dev/null || fail "the tree itself fails"
echo "every planted include failed"
