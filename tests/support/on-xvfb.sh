#!/bin/bash
# Runs a test program on a virtual X display of its own with Qt's X11 platform, so that it meets a real
# window system. Xvfb picks a free display, so parallel runs do not collide. Without Xvfb the program
# runs on the offscreen platform like every other test, and skips what needs X.
set -u
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  exec "$@"
fi
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(<"$work/display")" QT_QPA_PLATFORM=xcb "$@"
