#!/bin/sh
# The game refuses a bad scale before it needs a display: exit status 2, one line on stderr, nothing on
# stdout; --help prints the usage and exits 0.
# Usage: scale_option_test.sh <the game's program>
set -u
program=$1
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

expect_refusal() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" >"$out" 2>"$err"
  status=$?
  lines=$(wc -l <"$err")
  if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || [ -s "$out" ]; then
    echo "FAIL: $*: status $status, $lines stderr lines:"; cat "$err" "$out"
    failures=$((failures + 1))
  fi
}

expect_refusal "$program" --scale 0
expect_refusal "$program" --scale 4
expect_refusal "$program" --scale=1.5
expect_refusal "$program" --scale
expect_refusal env BRINEFALL_SCALE=big "$program"

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --help >"$out" 2>"$err"
status=$?
if [ "$status" -ne 0 ] || ! grep -q -- '--scale N' "$out" || [ -s "$err" ]; then
  echo "FAIL: --help: status $status"; cat "$out" "$err"
  failures=$((failures + 1))
fi
exit $failures
